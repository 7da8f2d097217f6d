#pragma once

#include <map>
#include <string>

#include "bake/Colours.h"

namespace bake {

class Sources;
class Wardrobe;
struct Family;

/// The drawing that all members of a family share. It knows which of its colours make up the body, so that a coat
/// replaces those and keeps their shading, while eyes, beaks and trimmings stay as they are.
class Subject {
public:
    Subject(const Sources& sources, const Wardrobe& wardrobe, const Family& family);

    const std::string& plain() const { return _markup; }

    /// `coat` is a gradient or pattern element whose id is `coatId`.
    std::string wearing(const std::string& coatId, const std::string& coat) const;

    /// A slightly larger silhouette in a dark shade of `tint`, which sets pale or busy coats off from what is behind.
    std::string contour(Rgb tint) const;

private:
    std::string _markup;
    std::map<Rgb, double> _shades;  // By body colour: how much lighter (or darker, below 0) than the main one it is.
};

}  // namespace bake
