/*
 * Keeps two process-wide registries: a map that answers for names, and a list of outline fonts in
 * the order of their adding, which steps in for unknown names and uncovered characters. A font
 * enters them only after it has loaded, so a failed call leaves an earlier font of that name in
 * place. Bitmap fonts are reached by name alone.
 */
#include "platform/display/Fonts.h"

#include <algorithm>
#include <map>

#include "platform/display/text/BitmapFont.h"
#include "platform/display/text/OutlineFont.h"

namespace platform::fonts {

namespace {

std::map<std::string, Ptr<Font>> byName;
std::vector<Ptr<Font>> fallbacks;

void add(const std::string& name, const Ptr<Font>& font) {
    // The exchange stores the new font and hands back the one it replaces, which must not linger
    // as a fallback. For a new name that is null and matches nothing.
    std::erase(fallbacks, std::exchange(byName[name], font));
}

}  // namespace

bool addOutline(const std::string& name, std::string file, double lineHeight) {
    const auto font = std::make_shared<OutlineFont>(std::move(file), lineHeight);
    if (!font->loaded()) return false;
    add(name, font);
    // An outline font added again under its name therefore moves to the end of the fallbacks.
    fallbacks.push_back(font);
    return true;
}

bool addBitmap(const std::string& name, const Ptr<Texture>& sheet, std::string_view description) {
    const auto font = sheet ? std::make_shared<BitmapFont>(*sheet, description) : nullptr;
    if (!font || !font->loaded()) return false;
    add(name, font);
    return true;
}

bool has(const std::string& name) {
    return byName.contains(name);
}

Ptr<Font> find(const std::string& name) {
    if (const auto found = byName.find(name); found != byName.end()) return found->second;
    return fallbacks.empty() ? nullptr : fallbacks.front();
}

Ptr<Font> covering(char32_t character, const Ptr<Font>& preferred) {
    // `preferred` must not be null, though `find` can return null.
    if (preferred->has(character)) return preferred;
    const auto other = std::ranges::find_if(fallbacks, [character](const auto& font) { return font->has(character); });
    return other == fallbacks.end() ? preferred : *other;
}

}  // namespace platform::fonts
