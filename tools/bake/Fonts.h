#pragma once

#include <filesystem>

namespace bake {

class Bakery;
class Sources;

// Declares the game's outline and bitmap fonts, made from the free faces found in or below `installedFonts`.
void addFonts(const Sources& sources, Bakery& bakery, const std::filesystem::path& installedFonts);

}  // namespace bake
