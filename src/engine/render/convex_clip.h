#pragma once

#include "engine/render/draw_list.h"

namespace hk {

using Polygon = std::vector<Vertex>;

/// A convex outline on the screen, and which side of it may be drawn on.
class ConvexClip {
public:
    /// The corners may run either way round.
    ConvexClip(std::vector<Vec2> corners, bool keepsInside);

    /// Appends what is left of a convex polygon, as convex polygons.
    void Cut(Polygon polygon, std::vector<Polygon>& kept) const;

private:
    std::vector<Vec2> corners;
    bool keepsInside;
};

} // namespace hk
