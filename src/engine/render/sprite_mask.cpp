/*
 * Builds an outline of corners between -1 and 1 and pushes it on the painter as a clip, which the
 * caller pops.
 */
#include "engine/render/sprite_mask.h"

#include "engine/content/fields.h"
#include "engine/render/painter.h"

namespace hk {
namespace {

constexpr int kEllipseCorners = 40;

} // namespace

HK_COMPONENT(SpriteMask);

void SpriteMask::Describe(Fields& fields)
{
    HK_FIELDS(fields, shape, size, hidesInside);
}

void SpriteMask::PushOnto(Painter& painter) const
{
    std::vector<Vec2> outline;
    if (shape == Shape::Box) {
        outline = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    } else {
        for (int corner = 0; corner < kEllipseCorners; ++corner) {
            const float angle = 2 * kPi * static_cast<float>(corner) / kEllipseCorners;
            outline.emplace_back(std::cos(angle), std::sin(angle));
        }
    }
    // Half the size scales the outline, so a size of 2 by 4 reaches 1 and 2 from the node.
    painter.PushClip(outline, GetNode().DrawnMatrix() * Affine::From({}, 0, size / 2.0F), !hidesInside);
}

} // namespace hk
