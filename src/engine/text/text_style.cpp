/*
 * Lists a style's fields for content, and measures a text by laying it out without drawing it.
 */
#include "engine/text/text_style.h"

#include "engine/content/fields.h"
#include "engine/text/text_layout.h"

namespace hk {

void TextStyle::Describe(Fields& fields)
{
    HK_FIELDS(fields, fontSize, align, verticalAlign, wrap, shrinkToFit, lineSpacing, outline, outlineColor, language,
              name);
}

TextMetrics MeasureText(const std::string& text, const TextStyle& style, Vec2 box)
{
    // Held until the return so that the figures can be copied out of the layout.
    const std::shared_ptr<const TextLayout> layout = TextLayout::Of(text, style, box);
    return {layout->Bounds().Size(), layout->InkBounds(), layout->FontSize(),
            layout->MissingGlyphs(), layout->LineCount(), layout->Overflows()};
}

} // namespace hk
