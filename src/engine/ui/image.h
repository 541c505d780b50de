#pragma once

#include "engine/render/picture.h"
#include "engine/ui/graphic.h"

namespace hk {

/// A picture stretched over its node's rectangle, or a plain colour when it has none. A node that is given no size
/// takes the picture's.
class Image : public Graphic {
public:
    /// The linear fills start at the left and at the bottom.
    enum class Fill : std::uint8_t { None, Horizontal, Vertical, Radial };

    Picture picture;
    bool keepAspect = false;
    /// Scrolls the picture within the rectangle, in whole repeats. A scrolled picture takes no fill.
    Vec2 textureOffset{};
    Fill fill = Fill::None;
    float fillAmount = 1;
    /// A radial fill starts at this angle, counter-clockwise from the right, and can span `fillArc` degrees.
    float fillStart = 90;
    float fillArc = 360;
    bool clockwise = true;

    /// Where the picture lies in the node's rectangle.
    Rect DrawnRect() const;

    void Describe(Fields& fields) override;
    void OnLoaded() override;
    void Draw(Painter& painter) override;
};

} // namespace hk
