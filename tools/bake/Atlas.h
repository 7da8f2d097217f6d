#pragma once

#include <string>
#include <vector>

#include "bake/Drawing.h"

namespace bake {

class Bakery;

// Declares atlases/<name>.png and atlases/<name>.xml, with one region per drawing, under the drawing's name.
// Stops the bake when two drawings share a name or when they do not fit 2048 x 2048 pixels.
void addAtlas(Bakery& bakery, const std::string& name, std::vector<Drawing> drawings);

}  // namespace bake
