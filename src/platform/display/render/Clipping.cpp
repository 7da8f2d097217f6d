/*
 * Cuts triangles against half-planes and softens slanted cuts. Each triangle is trimmed by one
 * plane after another, and what remains joins a common mesh as a fan. At a slanted plane a thin
 * strip is split off, faded and sent through the remaining planes by itself. New corners get mixed
 * positions, texture coordinates and colours.
 */
#include "platform/display/render/Clipping.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Numbers.h"

namespace platform {

namespace {

Vertex between(const Vertex& from, const Vertex& to, float t) {
    const auto mix = [t](float start, float end) { return start + (end - start) * t; };
    Vertex vertex{mix(from.x, to.x), mix(from.y, to.y), mix(from.u, to.u), mix(from.v, to.v)};
    for (int channel = 0; channel < 4; ++channel) {
        vertex.color[channel] = static_cast<uint8_t>(roundToInt(mix(from.color[channel], to.color[channel])));
    }
    return vertex;
}

void cut(const std::vector<Vertex>& polygon, const HalfPlane& plane, std::vector<Vertex>& kept) {
    // The result must be another vector than the polygon, as it is cleared first.
    kept.clear();
    for (size_t index = 0; index < polygon.size(); ++index) {
        const Vertex& from = polygon[index];
        const Vertex& to = polygon[(index + 1) % polygon.size()];
        const float fromSide = plane.sideOf(from);
        const float toSide = plane.sideOf(to);
        // A corner exactly on the line is kept and makes no cut point, since the tests below are
        // strict; it would otherwise appear twice.
        if (fromSide >= 0) kept.push_back(from);
        // Always from the inside out, so that two triangles cut their common edge at the very same point.
        if (fromSide > 0 && toSide < 0) kept.push_back(between(from, to, fromSide / (fromSide - toSide)));
        if (fromSide < 0 && toSide > 0) kept.push_back(between(to, from, toSide / (toSide - fromSide)));
    }
}

void addFan(Mesh& mesh, const std::vector<Vertex>& polygon) {
    const auto hub = static_cast<uint32_t>(mesh.vertices.size());
    mesh.vertices.insert(mesh.vertices.end(), polygon.begin(), polygon.end());
    // A triangle cut by half-planes stays convex, so a fan covers it exactly: 5 corners give 3
    // triangles. Indices start at `hub` because the mesh already holds other polygons.
    for (uint32_t corner = 2; corner < polygon.size(); ++corner) {
        mesh.indices.insert(mesh.indices.end(), {hub, hub + corner - 1, hub + corner});
    }
}

// The pixel-wide strip along a line, fading outwards. `unit` measures in pixels.
std::vector<Vertex> fringeAlong(const std::vector<Vertex>& polygon, const HalfPlane& unit) {
    std::vector<Vertex> reached;
    std::vector<Vertex> fringe;
    // The first cut keeps what lies above -0.5, the second what lies below 0.5, which leaves a
    // strip one pixel wide.
    cut(polygon, {unit.a, unit.b, unit.c + 0.5f}, reached);
    cut(reached, {-unit.a, -unit.b, 0.5f - unit.c}, fringe);
    for (Vertex& vertex : fringe) {
        // Coverage is 1 at the inner edge, 0.5 on the line and 0 at the outer edge. All four
        // channels fade together.
        const float coverage = std::clamp(unit.sideOf(vertex) + 0.5f, 0.0f, 1.0f);
        for (uint8_t& channel : vertex.color) channel = static_cast<uint8_t>(roundToInt(channel * coverage));
    }
    return fringe;
}

// Uses up the polygon. A slanted cut is made half a pixel further in, and gets a fringe that keeps it smooth.
void addClipped(Mesh& mesh, std::vector<Vertex>& polygon, std::span<const HalfPlane> planes,
                std::vector<Vertex>& scratch) {
    for (size_t index = 0; index < planes.size(); ++index) {
        HalfPlane plane = planes[index];
        // A plane parallel to an axis is cut as it stands, without a fringe.
        if (plane.a != 0 && plane.b != 0) {
            const float length = std::hypot(plane.a, plane.b);
            // Unit length makes `sideOf` a distance: 3, 4 and 10 become 0.6, 0.8 and 2.
            plane = {plane.a / length, plane.b / length, plane.c / length};
            std::vector<Vertex> fringe = fringeAlong(polygon, plane);
            // Earlier planes have already trimmed the polygon that the fringe was cut from, so
            // only later ones remain. Sharing `scratch` does no harm, as it is refilled
            // afterwards.
            if (!fringe.empty()) addClipped(mesh, fringe, planes.subspan(index + 1), scratch);
            // The body now ends where the fringe has full coverage, so the two meet without
            // overlapping.
            plane.c -= 0.5f;
        }
        cut(polygon, plane, scratch);
        polygon.swap(scratch);
    }
    if (polygon.size() >= 3) addFan(mesh, polygon);
}

}  // namespace

Mesh clipTriangles(std::span<const Vertex> vertices, std::span<const uint32_t> indices,
                   std::span<const HalfPlane> planes) {
    Mesh mesh;
    std::vector<Vertex> polygon;
    std::vector<Vertex> scratch;
    // Indices must come in threes. Corners are copied for each triangle, so triangles that shared
    // vertices no longer do in the result.
    for (size_t first = 0; first < indices.size(); first += 3) {
        polygon = {vertices[indices[first]], vertices[indices[first + 1]], vertices[indices[first + 2]]};
        addClipped(mesh, polygon, planes, scratch);
    }
    return mesh;
}

}  // namespace platform
