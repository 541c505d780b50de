/*
 * Draws a line as one or two strips through the same points, the wider outline first so that the
 * line covers its middle.
 */
#include "engine/render/line_renderer.h"

#include "engine/content/fields.h"
#include "engine/render/painter.h"

namespace hk {

HK_COMPONENT(LineRenderer);

void LineRenderer::Describe(Fields& fields)
{
    Drawable::Describe(fields);
    HK_FIELDS(fields, points, worldSpace, width, outlineWidth, outlineColor);
}

void LineRenderer::Draw(Painter& painter)
{
    const auto stroke = [&](float strokeWidth, Color strokeColor) {
        std::vector<StripPoint> strip;
        for (const Vec3& point : points) {
            strip.push_back({point, strokeWidth, strokeColor});
        }
        painter.DrawStrip({}, strip, worldSpace ? Affine() : GetNode().DrawnMatrix());
    };
    // A width of 0.1 with an outline of 0.02 gives a strip 0.14 wide. Its alpha is multiplied by
    // the line's, so that both fade together.
    if (outlineWidth > 0) {
        stroke(width + 2 * outlineWidth, outlineColor.WithAlpha(outlineColor.a * color.a));
    }
    stroke(width, color);
}

} // namespace hk
