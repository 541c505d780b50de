#pragma once

#include "engine/core/math.h"
#include "engine/render/drawable.h"

namespace hk {

/// A smooth line through points, with an outline.
class LineRenderer : public Drawable {
public:
    std::vector<Vec3> points{{}, {}};
    /// Off, the points are in the node's own space.
    bool worldSpace = true;
    float width = 0.1F;
    /// Added on each side.
    float outlineWidth = 0;
    Color outlineColor = kInk;

    /// Throws when there is no such point.
    void SetPosition(int index, Vec3 position) { points.at(index) = position; }

    void Describe(Fields& fields) override;
    void Draw(Painter& painter) override;
};

} // namespace hk
