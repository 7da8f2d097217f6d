#pragma once

namespace bake {

class Bakery;
class Sources;

/// Declares assets/sounds/<name>.mp3 for every recipe of art/sounds.
void addSounds(const Sources& sources, Bakery& bakery);

}  // namespace bake
