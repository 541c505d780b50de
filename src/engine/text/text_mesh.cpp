/*
 * Converts a text's box from world units to pixels for layout and drawing, and the measured size
 * back.
 */
#include "engine/text/text_mesh.h"

#include "engine/content/fields.h"
#include "engine/render/painter.h"

namespace hk {

HK_COMPONENT(TextMesh);

void TextMesh::Describe(Fields& fields)
{
    Drawable::Describe(fields);
    style.Describe(fields);
    HK_FIELDS(fields, text, box);
}

Vec2 TextMesh::TextSize() const
{
    return MeasureText(text, style, box * kPixelsPerUnit).size / kPixelsPerUnit;
}

void TextMesh::Draw(Painter& painter)
{
    // Opposite corners at equal distance put the box's centre on the node.
    const Vec2 half = box * kPixelsPerUnit / 2.0F;
    painter.DrawText(text, style, {-half, half}, GetNode().DrawnMatrix().Scaled(1 / PixelsPerLocalUnit(GetNode())),
                     color);
}

} // namespace hk
