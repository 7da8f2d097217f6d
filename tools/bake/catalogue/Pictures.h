#pragma once

namespace bake {

class Bakery;
class Sources;
struct Tables;

/// Declares every collectible's picture: regulars and phoenixes in two atlases, variations as compressed files,
/// and all of them once more in high definition.
void addPictures(const Sources& sources, const Tables& tables, Bakery& bakery);

}  // namespace bake
