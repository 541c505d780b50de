/*
 * Hands the string, its style and the node's rectangle to the text functions for measuring and
 * drawing.
 */
#include "engine/ui/text.h"

#include "engine/content/fields.h"
#include "engine/render/painter.h"

namespace hk {

HK_COMPONENT(Text);

void Text::Describe(Fields& fields)
{
    Graphic::Describe(fields);
    HK_FIELDS(fields, text);
    style.Describe(fields);
}

TextMetrics Text::Measure() const
{
    // HorizontalLayout uses this width when the rectangle's own is 0.
    return MeasureText(text, style, GetNode().LocalRect().Size());
}

void Text::Draw(Painter& painter)
{
    if (color.a > 0 && !text.empty()) {
        painter.DrawText(text, style, GetNode().LocalRect(), GetNode().DrawnMatrix(), color);
    }
}

} // namespace hk
