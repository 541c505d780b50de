/*
 * Finds the area that drawing would cover, without drawing anything. Each draw call is reduced to
 * an upright rectangle in world space, which Add cuts by the clips in force and unites with
 * `drawn`. Clips form a stack, so each push needs its pop.
 */
#include "engine/render/bounds_painter.h"

#include "engine/render/picture_source.h"

namespace hk {
namespace {

/// As faint as the screen still shows.
constexpr float kFaintest = 0.5F / 255;

Rect Enclose(std::span<const Vec2> points)
{
    // Starts inside out, so that the first point sets both corners. With no points it stays so,
    // and as a clip it then hides everything.
    Rect box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Vec2 point : points) {
        box = {glm::min(box.min, point), glm::max(box.max, point)};
    }
    return box;
}

} // namespace

void BoundsPainter::Draw(Picture picture, const Affine& toWorld, Color color)
{
    if (picture) {
        Add(toWorld.Enclose(picture.Source()->Ink()), color);
    }
}

void BoundsPainter::DrawStretched(Picture, const Rect& rect, const Affine& toWorld, Color color,
                                  std::span<const Vec2> clip)
{
    if (!clip.empty()) {
        // This clip holds for the one picture only, on top of those already pushed.
        PushClip(clip, toWorld, true);
    }
    Add(toWorld.Enclose(rect), color);
    if (!clip.empty()) {
        PopClip();
    }
}

void BoundsPainter::DrawTiled(Picture picture, const Rect& rect, Vec2, const Affine& toWorld, Color color)
{
    if (picture) {
        Add(toWorld.Enclose(rect), color);
    }
}

void BoundsPainter::DrawStrip(Picture, std::span<const StripPoint> points, const Affine& toWorld)
{
    for (const StripPoint& point : points) {
        // A square as wide as the strip goes around each point. The stretch between two points
        // needs none of its own, since the rectangle that unites their squares covers it.
        const Vec2 half(point.width / 2);
        Add(toWorld.Enclose({point.position - half, point.position + half}), point.color);
    }
}

void BoundsPainter::DrawText(const std::string& text, const TextStyle&, const Rect& box, const Affine& toWorld,
                             Color color)
{
    if (!text.empty()) {
        Add(toWorld.Enclose(box), color);
    }
}

void BoundsPainter::PushClip(std::span<const Vec2> outline, const Affine& toWorld, bool keepInside)
{
    std::vector<Vec2> corners;
    for (const Vec2 corner : outline) {
        corners.push_back(toWorld.Apply(corner));
    }
    // What remains outside an outline need not be a rectangle, so such a clip cuts nothing here.
    // It still takes a place on the stack, to keep pushes and pops matched.
    clips.push_back(keepInside ? std::optional(Enclose(corners)) : std::nullopt);
}

void BoundsPainter::Add(const Rect& area, Color color)
{
    // An alpha of 0.001 lies below 0.5 / 255, about 0.00196, and would round to 0 in eight bits.
    if (color.a < kFaintest) {
        return;
    }
    Rect kept = area;
    for (const std::optional<Rect>& clip : clips) {
        if (clip) {
            kept = {glm::max(kept.min, clip->min), glm::min(kept.max, clip->max)};
        }
    }
    // An area that only touches a clip's edge adds nothing: 0 to 4 cut by 4 to 9 leaves 4 to 4.
    // Without this, an inside-out rectangle could spoil the union.
    if (kept.max.x <= kept.min.x || kept.max.y <= kept.min.y) {
        return;
    }
    drawn = drawn ? Rect{glm::min(drawn->min, kept.min), glm::max(drawn->max, kept.max)} : kept;
}

} // namespace hk
