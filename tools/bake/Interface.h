#pragma once

namespace bake {

class Bakery;
class Sources;

// Declares the interface's art: its two atlases, the pictures that are files of their own, and the particles.
void addInterface(const Sources& sources, Bakery& bakery);

}  // namespace bake
