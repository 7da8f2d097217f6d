/*
 * Parses the catalogue's text tables into families and answers questions about their settings. A
 * bracketed header line starts a family, and the lines after it add its members until the next
 * header. Settings are kept as text and converted only when asked for, so a bad number is reported
 * at its first use, not while reading. Tables::read gathers all the tables, and errors name the
 * file with the record or line concerned.
 */
#include "bake/catalogue/Family.h"

#include <fmt/format.h>

#include <cmath>
#include <set>
#include <sstream>

#include "bake/BakeError.h"
#include "bake/Sources.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"

namespace bake {
namespace {

using namespace platform;

// A header with a word outside this set is refused, so a new setting has to be added here before a
// table can use it.
const std::set<std::string> KNOWN_SETTINGS = {
    "level",    "difficulty", "wait",    "daily", "icon", "hat",   "face",   "smile", "flip",      "paint", "pattern",
    "duration", "count",      "catches", "range", "size", "turns", "bounce", "wave",  "direction", "flick",
};

// The lines that are neither blank nor comments.
std::vector<std::string> readLines(const Sources& sources, const std::string& file) {
    std::vector<std::string> lines;
    for (const std::string& raw : text::split(sources.read(file), "\n")) {
        std::string line = text::trim(raw);
        if (!line.empty() && !line.starts_with('#')) lines.push_back(std::move(line));
    }
    return lines;
}

// Cells are trimmed before the check, so one holding only blanks counts as empty and is refused.
// The id serves only the error message.
std::vector<std::string> readCells(const std::string& line, size_t count, const std::string& file, size_t id) {
    std::vector<std::string> cells = text::split(line, "|");
    for (std::string& cell : cells) cell = text::trim(cell);
    if (cells.size() != count || std::ranges::count(cells, "") > 0) {
        throw BakeError(file, std::to_string(id), fmt::format("expected {} filled cells in \"{}\"", count, line));
    }
    return cells;
}

// "[1004 duck] level=2 smile"
Family readHeader(const std::string& line, const std::string& folder) {
    Family family;
    // The file and then the id are set first because fail() reports them.
    family.file = tableFile(folder);
    family.folder = folder;
    std::istringstream words(line.substr(1));
    // For the example above, the id is 1004 and the picture is read as "duck]", whose bracket is
    // dropped below. The bracket must therefore touch the picture's name.
    if (!(words >> family.id >> family.picture) || !family.picture.ends_with(']')) {
        throw BakeError(family.file, line, "a record starts with \"[id picture]\"");
    }
    family.picture.pop_back();
    for (std::string word; words >> word;) {
        // "level=2" gives two pieces and "smile" one, which is stored with an empty value. A
        // second "=" makes three and is refused.
        const std::vector<std::string> pair = text::split(word, "=");
        if (pair.size() > 2 || !KNOWN_SETTINGS.contains(pair[0])) family.fail("unknown setting \"" + word + "\"");
        // emplace() leaves an existing entry alone and says so, which is how a repeated setting is
        // noticed.
        if (!family.settings.emplace(pair[0], pair.size() == 2 ? pair[1] : "").second) {
            family.fail("\"" + pair[0] + "\" is set twice");
        }
    }
    return family;
}

}  // namespace

std::string tableFile(const std::string& name) {
    return "data/catalogue/" + name + ".txt";
}

std::vector<Family> Family::readTable(const Sources& sources, const std::string& folder) {
    const std::string file = tableFile(folder);
    std::vector<Family> families;
    for (const std::string& line : readLines(sources, file)) {
        if (line.starts_with('[')) {
            families.push_back(readHeader(line, folder));
            continue;
        }
        // Without this check, back() below would be called on an empty list.
        if (families.empty()) throw BakeError(file, line, "comes before the first record");
        const std::vector<std::string> cells = readCells(line, 5, file, families.back().id);
        families.back().members.push_back({cells[0], {cells[1], cells[2]}, {cells[3], cells[4]}});
    }
    if (families.empty()) throw BakeError(file, "", "has no record");
    // A family is complete only when the next header or the end of the file is reached, so members
    // are counted afterwards. Other code indexes them up to SIZE without checking.
    for (const Family& family : families) {
        if (family.members.size() != SIZE) {
            family.fail(fmt::format("has {} members instead of {}", family.members.size(), SIZE));
        }
    }
    return families;
}

// A setting written without a value, such as "smile", fails here too; has() is the way to ask
// about those. The reference points into this family's settings and lives no longer than they do.
const std::string& Family::setting(const std::string& key) const {
    const auto found = settings.find(key);
    if (found == settings.end() || found->second.empty()) fail("needs a value for \"" + key + "\"");
    return found->second;
}

// The fallback stands in for an absent setting only. One that is present without a value is still
// an error.
std::string Family::setting(const std::string& key, const std::string& fallback) const {
    return has(key) ? setting(key) : fallback;
}

std::vector<double> Family::numbers(const std::string& key) const {
    std::vector<double> values;
    for (const std::string& piece : text::split(setting(key), ",")) {
        values.push_back(textToNumber(piece));
        // One bad piece rejects the whole list, so callers receive finite numbers only.
        if (!std::isfinite(values.back())) fail("\"" + key + "\" is not a number");
    }
    return values;
}

double Family::number(const std::string& key) const {
    const std::vector<double> values = numbers(key);
    if (values.size() != 1) fail("\"" + key + "\" takes one number");
    return values[0];
}

double Family::number(const std::string& key, double fallback) const {
    return has(key) ? number(key) : fallback;
}

// The check comes after the conversion to a whole number. A level below 1 would have no title and
// no place in the per-level lists.
int Family::level() const {
    const int value = truncateToInt(number("level"));
    if (value < 1) fail("\"level\" must be at least 1");
    return value;
}

// Phoenix pictures are numbered from 1. Otherwise the regular member has the plain name and the
// rest get a letter: for "duck", member 2 is "duck_b".
std::string Family::pictureOf(size_t member) const {
    if (isPhoenix()) return picture + std::to_string(member + 1);
    return member == 0 ? picture : picture + '_' + static_cast<char>('a' + member - 1);
}

void Family::fail(const std::string& reason) const {
    throw BakeError(file, std::to_string(id), reason);
}

Tables Tables::read(const Sources& sources) {
    Tables tables{Family::readTable(sources, "items"),
                  Family::readTable(sources, "challenges"),
                  Family::readTable(sources, "wonders"),
                  Family::readTable(sources, "phoenixes").front(),
                  {}};
    const std::string file = tableFile("levels");
    for (const std::string& line : readLines(sources, file)) {
        // The number given for errors is that of the level about to be added, counted from 1.
        const std::vector<std::string> cells = readCells(line, 2, file, tables.levelTitles.size() + 1);
        tables.levelTitles.push_back({cells[0], cells[1]});
    }
    return tables;
}

// The pointers lead into this object, so they hold only while it lives and its tables do not
// change. The phoenixes come last, and callers that want only configured families must skip them.
std::vector<const Family*> Tables::families() const {
    std::vector<const Family*> all;
    for (const std::vector<Family>* table : {&items, &challenges, &wonders}) {
        for (const Family& family : *table) all.push_back(&family);
    }
    all.push_back(&phoenixes);
    return all;
}

}  // namespace bake
