/*
 * Draws a picture, stretched or tiled, over a rectangle that `Area` gives in px around the pivot
 * and `FromPx` takes into the node's space, flips included. Bounds and drawing share both, while
 * the mask's clip and the additive mode last for one `Draw` only.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/content/fields.h"
#include "engine/render/painter.h"
#include "engine/render/sprite_mask.h"

namespace hk {

HK_COMPONENT(SpriteRenderer);

void SpriteRenderer::Describe(Fields& fields)
{
    Drawable::Describe(fields);
    HK_FIELDS(fields, picture, flipX, flipY, additive, size, tiled, textureOffset, mask);
}

Bounds SpriteRenderer::GetBounds() const
{
    const Rect box = (GetNode().WorldMatrix() * FromPx()).Enclose(Area());
    Bounds bounds = Bounds::Between(box.min, box.max);
    bounds.center.z = GetNode().Position().z;
    return bounds;
}

void SpriteRenderer::Draw(Painter& painter)
{
    const bool masked = mask && mask->IsLive();
    if (masked) {
        mask->PushOnto(painter);
    }
    const Affine toWorld = GetNode().DrawnMatrix() * FromPx();
    painter.SetAdditive(additive);
    if (tiled || textureOffset != Vec2(0)) {
        painter.DrawTiled(picture, Area(), textureOffset, toWorld, color);
    } else {
        painter.DrawStretched(picture, Area(), toWorld, color);
    }
    // The painter keeps this mode between calls, so left on it would carry over to what is drawn
    // next.
    painter.SetAdditive(false);
    if (masked) {
        painter.PopClip();
    }
}

Rect SpriteRenderer::Area() const
{
    const Rect box = picture.Box();
    if (size == Vec2(0)) {
        return box;
    }
    // The pivot as a share of the box: from -25 to 75 it is 0.25, so a width of 2 units runs from
    // -0.5 to 1.5.
    const Vec2 pivot = picture ? -box.min / box.Size() : Vec2(0.5F);
    return {-pivot * size * kPixelsPerUnit, (1.0F - pivot) * size * kPixelsPerUnit};
}

Affine SpriteRenderer::FromPx() const
{
    return Affine{{flipX ? -1 : 1, 0}, {0, flipY ? -1 : 1}}.Scaled(1 / PixelsPerLocalUnit(GetNode()));
}

} // namespace hk
