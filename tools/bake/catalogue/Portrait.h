#pragma once

#include <string>

namespace bake {

class Subject;
class Wardrobe;
struct Family;

/// The SVG document of one member: its family's subject, dressed as its look says and fitted into the picture.
std::string drawPortrait(const Wardrobe& wardrobe, const Family& family, const Subject& subject, size_t member);

}  // namespace bake
