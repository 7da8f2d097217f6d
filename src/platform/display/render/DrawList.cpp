/*
 * Sorts meshes into batches, each drawn in one call, without changing what the finished picture
 * shows. Adding a mesh first looks for a batch to join, then appends its geometry there and notes
 * the area it covers, which later meshes are tested against before they move further down. The
 * first `used` entries of the pool are the live batches in drawing order; those after them are
 * empty and wait for reuse.
 */
#include "platform/display/render/DrawList.h"

#include <algorithm>

namespace platform {

namespace {

// A batch remembers this many of its meshes' places apart, and lumps the later ones together.
constexpr size_t MOST_EXTENTS = 48;

}  // namespace

// Needs at least one vertex, because the first one seeds the box.
Extent Extent::of(std::span<const Vertex> vertices) {
    Extent extent{vertices[0].x, vertices[0].y, vertices[0].x, vertices[0].y};
    for (const Vertex& vertex : vertices) extent.include({vertex.x, vertex.y, vertex.x, vertex.y});
    return extent;
}

void Extent::include(const Extent& other) {
    left = std::min(left, other.left);
    top = std::min(top, other.top);
    right = std::max(right, other.right);
    bottom = std::max(bottom, other.bottom);
}

bool DrawList::Batch::accepts(const Material& material) const {
    return surface == material.surface && blend == material.blend &&
           (material.colorMatrix ? colorMatrix == *material.colorMatrix : !colorMatrix);
}

bool DrawList::Batch::overlaps(const Extent& extent) const {
    return std::any_of(occupied.rbegin(), occupied.rend(), [&](const Extent& part) { return part.overlaps(extent); });
}

DrawList DrawList::covering(const Material& material) {
    const auto width = static_cast<float>(material.surface->width());
    const auto height = static_cast<float>(material.surface->height());
    const auto corner = [&](float u, float v) { return Vertex{u * width, v * height, u, v, {255, 255, 255, 255}}; };
    const Vertex corners[] = {corner(0, 0), corner(1, 0), corner(0, 1), corner(1, 1)};
    DrawList list;
    list.add(material, corners, QUAD_INDICES, Extent::of(corners));
    return list;
}

void DrawList::add(const Material& material, std::span<const Vertex> vertices, std::span<const uint32_t> indices,
                   const Extent& extent) {
    Batch& batch = batchFor(material, extent);
    const auto firstVertex = static_cast<uint32_t>(batch.vertices.size());
    batch.vertices.insert(batch.vertices.end(), vertices.begin(), vertices.end());
    // A mesh counts its vertices from 0, so its indices move up by what the batch already holds:
    // after 8 vertices, 0, 1, 2 become 8, 9, 10.
    for (const uint32_t index : indices) batch.indices.push_back(firstVertex + index);
    if (batch.occupied.size() < MOST_EXTENTS) {
        batch.occupied.push_back(extent);
    } else {
        // The last extent grows into one box around the later meshes. It may cover gaps too, which
        // can cost a merge but cannot spoil the order.
        batch.occupied.back().include(extent);
    }
    ++meshes;
}

// The lowest place is the best one, since it leaves the most room for what will be drawn over this mesh.
DrawList::Batch& DrawList::batchFor(const Material& material, const Extent& extent) {
    // An overlapped batch ends the walk but may still be joined, since the mesh is appended after
    // that batch's own triangles. A new batch goes directly above where the walk ended, so it does
    // not slip below the bottom batch.
    Batch* lowestMatch = nullptr;
    size_t place = used;
    for (; place > 0; --place) {
        Batch& below = pool[place - 1];
        if (below.accepts(material)) lowestMatch = &below;
        if (place == 1 || below.overlaps(extent)) break;
    }
    if (lowestMatch) return *lowestMatch;

    if (used == pool.size()) pool.emplace_back();
    // Brings the spare batch down to its place and shifts the ones above it up by one: with place
    // 1 and three in use, A B C S becomes A S B C.
    std::rotate(pool.begin() + place, pool.begin() + used, pool.begin() + used + 1);
    ++used;
    Batch& batch = pool[place];
    // A reused batch still has its former blend and matrix, as clear() leaves them, so all three
    // parts of the material are set.
    batch.surface = material.surface;
    batch.blend = material.blend;
    batch.colorMatrix = material.colorMatrix ? std::optional(*material.colorMatrix) : std::nullopt;
    return batch;
}

void DrawList::clear() {
    for (Batch& batch : pool) {
        batch.surface.reset();
        batch.vertices.clear();
        batch.indices.clear();
        batch.occupied.clear();
    }
    used = 0;
    meshes = 0;
}

Rect DrawList::bounds() const {
    if (used == 0) return {};
    // A live batch has at least one extent, since add() records one as soon as it has chosen the
    // batch.
    Extent all = pool[0].occupied[0];
    for (const Batch& batch : batches()) {
        for (const Extent& part : batch.occupied) all.include(part);
    }
    return {all.left, all.top, all.right - all.left, all.bottom - all.top};
}

void DrawList::countInto(RenderStats& stats) const {
    stats.drawCalls += static_cast<int>(used);
    stats.meshes += meshes;
    for (const Batch& batch : batches()) stats.triangles += static_cast<int>(batch.indices.size() / 3);
}

}  // namespace platform
