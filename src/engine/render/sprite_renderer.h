#pragma once

#include "engine/render/drawable.h"
#include "engine/render/picture.h"

namespace hk {

class SpriteMask;

/// Shows a picture in the world, with its pivot on the node.
class SpriteRenderer : public Drawable {
public:
    Picture picture;
    bool flipX = false;
    bool flipY = false;
    bool additive = false;
    /// In world units; zero for the picture's own. The picture is stretched to it, keeping its borders, or repeated
    /// when `tiled`. With no picture this is a plain rectangle.
    Vec2 size{};
    bool tiled = false;
    /// Scrolls the picture within its rectangle, in whole repeats.
    Vec2 textureOffset{};
    /// Cuts the picture while that mask is enabled.
    Ref<SpriteMask> mask;

    /// The box around it in the world. Also answers for an inactive node.
    Bounds GetBounds() const;

    void Describe(Fields& fields) override;
    void Draw(Painter& painter) override;

private:
    /// In px around the pivot.
    Rect Area() const;
    Affine FromPx() const;
};

} // namespace hk
