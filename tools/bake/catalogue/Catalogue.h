#pragma once

namespace bake {

class Bakery;
class Sources;

/// Declares what comes from data/: the configuration, the strings, the other data files and the collectibles' pictures.
void addCatalogue(const Sources& sources, Bakery& bakery);

}  // namespace bake
