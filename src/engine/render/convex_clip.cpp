/*
 * Cuts convex polygons by a convex outline, one edge at a time. The constructor makes the corners
 * run one way round, so that points on the inner side of each edge have a cross product of zero or
 * more, which the splitting relies on.
 */
#include "engine/render/convex_clip.h"

#include <algorithm>

namespace hk {
namespace {

float Cross(Vec2 a, Vec2 b)
{
    return a.x * b.y - a.y * b.x;
}

Vertex Between(const Vertex& a, const Vertex& b, float t)
{
    Vertex mixed{.position = glm::mix(a.position, b.position, t), .uv = glm::mix(a.uv, b.uv, t)};
    for (std::size_t i = 0; i < mixed.color.size(); ++i) {
        mixed.color[i] = static_cast<std::uint8_t>(std::lround(glm::mix<float>(a.color[i], b.color[i], t)));
    }
    return mixed;
}

/// The parts of a polygon on the inner and the outer side of an edge.
std::pair<Polygon, Polygon> Split(const Polygon& polygon, Vec2 from, Vec2 to)
{
    Polygon inner;
    Polygon outer;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vertex& a = polygon[i];
        const Vertex& b = polygon[(i + 1) % polygon.size()];
        const float sideA = Cross(to - from, a.position - from);
        const float sideB = Cross(to - from, b.position - from);
        (sideA >= 0 ? inner : outer).push_back(a);
        if ((sideA >= 0) != (sideB >= 0)) {
            // The two sides differ in sign here, so the divisor cannot be zero: with 3 and -1, t
            // is 0.75. Both parts get the same new vertex, so they meet without a gap.
            outer.push_back(inner.emplace_back(Between(a, b, sideA / (sideA - sideB))));
        }
    }
    return {std::move(inner), std::move(outer)};
}

} // namespace

ConvexClip::ConvexClip(std::vector<Vec2> outline, bool keepsInside)
    : corners(std::move(outline)), keepsInside(keepsInside)
{
    float area = 0;
    for (std::size_t i = 2; i < corners.size(); ++i) {
        area += Cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    }
    if (area < 0) {
        std::ranges::reverse(corners);
    } else if (area == 0) {
        // An outline with no area has no inside: Cut then drops everything, or keeps the polygon
        // whole.
        corners.clear();
    }
}

void ConvexClip::Cut(Polygon polygon, std::vector<Polygon>& kept) const
{
    if (corners.empty()) {
        if (!keepsInside) {
            kept.push_back(std::move(polygon));
        }
        return;
    }
    for (std::size_t i = 0; i < corners.size() && !polygon.empty(); ++i) {
        auto [inner, outer] = Split(polygon, corners[i], corners[(i + 1) % corners.size()]);
        if (!keepsInside && !outer.empty()) {
            // What lies outside this edge is final. Only the inner rest goes on to the next edge,
            // so the kept pieces do not overlap.
            kept.push_back(std::move(outer));
        }
        polygon = std::move(inner);
    }
    if (keepsInside && !polygon.empty()) {
        kept.push_back(std::move(polygon));
    }
}

} // namespace hk
