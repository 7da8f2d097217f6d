#pragma once

#include "platform/display/render/DrawList.h"

namespace platform {

// The side of a line on which a x + b y + c is not negative.
struct HalfPlane {
    float a;
    float b;
    float c;

    float sideOf(const Vertex& vertex) const { return a * vertex.x + b * vertex.y + c; }
};

struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
};

// What is left of some triangles inside all the half-planes. Cutting the geometry, rather than setting a scissor
// or a stencil, works for turned rectangles and does not break a batch.
Mesh clipTriangles(std::span<const Vertex> vertices, std::span<const uint32_t> indices,
                   std::span<const HalfPlane> planes);

}  // namespace platform
