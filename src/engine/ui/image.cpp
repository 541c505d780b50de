/*
 * Draws a picture, whole, scrolled or partly filled, in the node's rectangle or in the part of it
 * that keeps the picture's proportions. Partial fills leave the picture's stretch alone and cut it
 * with convex clip shapes.
 */
#include "engine/ui/image.h"

#include "engine/content/fields.h"
#include "engine/render/painter.h"
#include "engine/ui/button.h"

#include <cmath>

namespace hk {
namespace {

constexpr Color kHeldShade{0.82F, 0.78F, 0.86F, 1};

Rect FitInside(const Rect& box, Vec2 size)
{
    // The tighter axis sets the scale: a 100 x 50 picture in a 200 x 200 box has room 2 and 4, and
    // becomes 200 x 100, centred.
    const Vec2 room = box.Size() / size;
    const Vec2 half = size * std::min(room.x, room.y) / 2.0F;
    return {box.Center() - half, box.Center() + half};
}

Vec2 Heading(float degrees)
{
    return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}

} // namespace

HK_COMPONENT(Image);

void Image::Describe(Fields& fields)
{
    Graphic::Describe(fields);
    HK_FIELDS(fields, picture, keepAspect, fill, fillAmount, fillStart, fillArc, clockwise);
}

void Image::OnLoaded()
{
    const Frame& frame = GetNode().GetFrame();
    // A zero size counts as not given only if neither axis stretches.
    if (picture && frame.size == Vec2() && !frame.stretchX && !frame.stretchY) {
        GetNode().SetSize(picture.Box().Size());
    }
}

Rect Image::DrawnRect() const
{
    const Rect& own = GetNode().LocalRect();
    return keepAspect && picture ? FitInside(own, picture.Box().Size()) : own;
}

void Image::Draw(Painter& painter)
{
    const Rect rect = DrawnRect();
    const float amount = fill == Fill::None ? 1 : Clamp01(fillAmount);
    const auto* button = GetNode().TryGet<Button>();
    const Color tint = button != nullptr && button->IsHeld() ? color * kHeldShade : color;
    const auto drawInside = [&, matrix = GetNode().DrawnMatrix()](std::span<const Vec2> clip) {
        painter.DrawStretched(picture, rect, matrix, tint, clip);
    };

    if (color.a <= 0 || amount <= 0) {
        return;
    }
    if (textureOffset != Vec2(0)) {
        painter.DrawTiled(picture, rect, textureOffset, GetNode().DrawnMatrix(), color);
    } else if (fill == Fill::Radial) {
        // In wedges of at most a quarter turn, each of them convex and reaching past the corners.
        const float sweep = amount * fillArc * (clockwise ? -1.0F : 1.0F);
        // A fill of 0.3 over 360 degrees sweeps 108, which makes two wedges of 54. A sweep of 0
        // makes none, so the division in edge is never reached.
        const int wedges = CeilToInt(std::abs(sweep) / 90);
        const auto edge = [&](int index) {
            const float angle = fillStart + sweep * static_cast<float>(index) / static_cast<float>(wedges);
            // The edge points lie a full diagonal from the centre. Even across a quarter turn the
            // chord between them stays about 0.71 diagonals away, beyond the corners at 0.5.
            return rect.Center() + Heading(angle) * glm::length(rect.Size());
        };
        for (int wedge = 0; wedge < wedges; ++wedge) {
            // A clockwise sweep is negative, so its two edges are swapped to keep every wedge's
            // points in counter-clockwise order.
            drawInside(
                std::array{rect.Center(), edge(clockwise ? wedge + 1 : wedge), edge(clockwise ? wedge : wedge + 1)});
        }
    } else if (amount < 1) {
        const Vec2 far = rect.At(fill == Fill::Horizontal ? Vec2(amount, 1) : Vec2(1, amount));
        drawInside(std::array{rect.min, Vec2(far.x, rect.min.y), far, Vec2(rect.min.x, far.y)});
    } else {
        drawInside({});
    }
}

} // namespace hk
