/*
 * Measures nodes as upright rectangles on the interface and tells whether two of them cover each
 * other.
 */
#pragma once

#include "engine/core/math.h"
#include "engine/scene/node.h"

#include <limits>

namespace hk {

/// Where a widget's box lies on the interface.
inline Rect BoxOf(const Node& node)
{
    const Affine matrix = node.WorldMatrix();
    const Rect box = node.LocalRect();
    // The bounds start inside out, so the first corner replaces both ends. All four corners are
    // needed, since under a rotation any one can be the outermost.
    Rect bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Vec2 corner : {box.min, box.max, Vec2(box.min.x, box.max.y), Vec2(box.max.x, box.min.y)}) {
        bounds.min = glm::min(bounds.min, matrix.Apply(corner));
        bounds.max = glm::max(bounds.max, matrix.Apply(corner));
    }
    return bounds;
}

/// More than touching.
inline bool Overlap(const Rect& a, const Rect& b)
{
    constexpr float kTouch = 0.01F;
    return a.min.x + kTouch < b.max.x && b.min.x + kTouch < a.max.x && a.min.y + kTouch < b.max.y &&
           b.min.y + kTouch < a.max.y;
}

} // namespace hk
