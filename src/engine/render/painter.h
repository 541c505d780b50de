#pragma once

#include "engine/core/color.h"
#include "engine/render/picture.h"
#include "engine/text/text_style.h"

#include <span>

namespace hk {

/// One cross-section of a line or a ribbon.
struct StripPoint {
    Vec2 position{};
    float width = 0;
    Color color;
};

/// What drawables draw through. Each `Affine` takes the call's own space, in px with y up, to the world.
class Painter {
public:
    virtual ~Painter() = default;

    /// Around its pivot, at its own size.
    virtual void Draw(Picture picture, const Affine& toWorld, Color color) = 0;
    /// Stretched over `rect`, keeping its borders, and cut to the convex polygon `clip` unless that is empty.
    /// An empty picture gives a plain fill.
    virtual void DrawStretched(Picture picture, const Rect& rect, const Affine& toWorld, Color color,
                               std::span<const Vec2> clip = {}) = 0;
    /// Repeated over `rect` at its own size, and shifted left and down by `offset` repeats.
    virtual void DrawTiled(Picture picture, const Rect& rect, Vec2 offset, const Affine& toWorld, Color color) = 0;
    /// A band through the points, with the picture's middle column across its width, or plain with an empty picture.
    virtual void DrawStrip(Picture picture, std::span<const StripPoint> points, const Affine& toWorld) = 0;
    /// `color` fills the letters; its alpha also fades their outline.
    virtual void DrawText(const std::string& text, const TextStyle& style, const Rect& box, const Affine& toWorld,
                          Color color) = 0;

    /// A picture that may be drawn in its place at any moment, such as another part of a rig, so that it is ready by
    /// then. Draws nothing.
    virtual void Expect(Picture /*picture*/, const Affine& /*toWorld*/) {}

    /// While on, what is drawn adds its light to what is behind it.
    virtual void SetAdditive(bool additive) = 0;
    /// Until the matching `PopClip`, draws only inside a convex outline, or only outside it.
    virtual void PushClip(std::span<const Vec2> outline, const Affine& toWorld, bool keepInside) = 0;
    virtual void PopClip() = 0;
};

} // namespace hk
