/*
 * Gathers the texts of several JSON files into one table and writes them out as records. Each text
 * passes through add(), which compares the placeholders of the two languages and refuses a key
 * that is already taken. Repeats within one file have to be caught earlier, during parsing. The
 * table keeps the French as written; its blanks are bound only in records().
 */
#include "bake/catalogue/Strings.h"

#include <set>

#include "bake/BakeError.h"
#include "bake/Sources.h"
#include "platform/core/Text.h"

namespace bake {
namespace {

using namespace platform;

// The words between two "#". The colours of rich text ("#50dcb5") are no such words.
std::multiset<std::string> placeholdersOf(const std::string& wording) {
    constexpr std::string_view WORD_LETTERS = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_";
    const std::vector<std::string> pieces = text::split(wording, "#");
    std::multiset<std::string> found;
    // The last piece has no closing "#" and is left out. "Hi #name#!" splits into "Hi ", "name"
    // and "!", which gives "name".
    for (size_t i = 1; i + 1 < pieces.size(); ++i) {
        if (!pieces[i].empty() && pieces[i].find_first_not_of(WORD_LETTERS) == std::string::npos) {
            // The extra step skips the text after the closing "#", so that it isn't taken for a
            // word between two signs. A multiset keeps repeats: a placeholder used twice in
            // English must occur twice in French.
            found.insert(pieces[i++]);
        }
    }
    return found;
}

// A JSON reader keeps only the last of two equal keys, so they are looked for while it reads.
Json readRefusingRepeatedKeys(const Sources& sources, const std::string& file) {
    std::set<std::string> keys;
    const auto watchKeys = [&](int, Json::parse_event_t event, Json& value) {
        if (event == Json::parse_event_t::key && !keys.insert(toText(value)).second) {
            throw BakeError(file, toText(value), "the key is used twice");
        }
        return true;
    };
    try {
        return Json::parse(sources.read(file), watchKeys);
    } catch (const Json::exception& error) {
        throw BakeError(file, "", error.what());
    }
}

}  // namespace

// Changes only blanks that are there: "Bravo !" gets a no-break space, "Bravo!" stays as it is.
// The opening « binds the blank after it, the other marks the one before.
std::string bindFrenchPunctuation(std::string french) {
    const std::string noBreakSpace = "\u00A0";
    for (const std::string mark : {"!", "?", ":", ";", "%", "»"}) {
        french = text::replaceAll(french, " " + mark, noBreakSpace + mark);
    }
    return text::replaceAll(french, "« ", "«" + noBreakSpace);
}

void Strings::addFiles(const Sources& sources) {
    for (const std::string& file : sources.list("data/strings", ".json")) {
        const Json table = readRefusingRepeatedKeys(sources, file);
        if (!table.is_object()) throw BakeError(file, "", "must be an object of texts by key");
        for (const auto& [key, pair] : table.items()) {
            // The size is tested first, so that both elements exist when they are looked at.
            if (pair.size() != 2 || !element(pair, 0).is_string() || !element(pair, 1).is_string()) {
                throw BakeError(file, key, "must be [\"English\", \"Français\"]");
            }
            add(file, key, {toText(pair[0]), toText(pair[1])});
        }
    }
}

void Strings::add(const std::string& file, const std::string& key, Wording wording) {
    if (placeholdersOf(wording.english) != placeholdersOf(wording.french)) {
        throw BakeError(file, key, "the two languages have different placeholders");
    }
    // When the key is taken, emplace leaves the table alone and `place` points to the earlier
    // entry, whose file the message names.
    const auto [place, added] = _entries.emplace(key, Entry{file, std::move(wording)});
    if (!added) throw BakeError(file, key, "the key is already in " + place->second.file);
}

Json Strings::records() const {
    Json list = Json::array();
    // The map's order sorts the records by key.
    for (const auto& [key, entry] : _entries) {
        list.push_back(
            {{"id", key}, {"en_US", entry.wording.english}, {"fr_FR", bindFrenchPunctuation(entry.wording.french)}});
    }
    return list;
}

}  // namespace bake
