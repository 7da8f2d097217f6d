#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/display/Filter.h"
#include "platform/display/RenderStats.h"
#include "platform/display/render/Surface.h"

namespace platform {

// In the target's pixels, with a premultiplied colour.
struct Vertex {
    float x;
    float y;
    float u;
    float v;
    uint8_t color[4];
};

// The two triangles of four vertices in reading order.
inline constexpr uint32_t QUAD_INDICES[] = {0, 1, 2, 2, 1, 3};

// The upright rectangle around some vertices.
struct Extent {
    float left;
    float top;
    float right;
    float bottom;

    static Extent of(std::span<const Vertex> vertices);
    void include(const Extent& other);
    bool overlaps(const Extent& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
    bool contains(const Extent& other) const {
        return left <= other.left && other.right <= right && top <= other.top && other.bottom <= bottom;
    }
};

enum class Blend {
    Over,
    Copy,
    Mask,  // Keeps what is there, times the alpha that is drawn.
};

// What two meshes must share to be drawn in one call.
struct Material {
    const Ptr<Surface>& surface;
    Blend blend = Blend::Over;
    const ColorMatrix* colorMatrix = nullptr;
};

// Triangles, sorted into as few draw calls as the picture allows: a mesh moves down past everything that it does
// not overlap, to join a batch of its material. The rows of a list so share their draw calls.
class DrawList {
public:
    struct Batch {
        bool accepts(const Material& material) const;
        bool overlaps(const Extent& extent) const;

        Ptr<Surface> surface;
        Blend blend = Blend::Over;
        std::optional<ColorMatrix> colorMatrix;
        std::vector<Vertex> vertices;
        std::vector<uint32_t> indices;
        std::vector<Extent> occupied;
    };

    // The material's whole surface, pixel for pixel.
    static DrawList covering(const Material& material);

    void add(const Material& material, std::span<const Vertex> vertices, std::span<const uint32_t> indices,
             const Extent& extent);
    // Keeps the memory for the next frame.
    void clear();

    std::span<const Batch> batches() const { return {pool.data(), used}; }
    // Of no size when the list is empty.
    Rect bounds() const;
    void countInto(RenderStats& stats) const;

private:
    Batch& batchFor(const Material& material, const Extent& extent);

    std::vector<Batch> pool;
    size_t used = 0;
    int meshes = 0;
};

}  // namespace platform
