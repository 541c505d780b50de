#pragma once

#include "engine/core/color.h"
#include "engine/render/picture.h"
#include "engine/text/text_style.h"

#include <span>

namespace hk {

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
    /// `color` fills the letters; its alpha also fades their outline.
    virtual void DrawText(const std::string& text, const TextStyle& style, const Rect& box, const Affine& toWorld,
                          Color color) = 0;
};

} // namespace hk
