#pragma once

#include "engine/render/picture_source.h"

#include <pango/pangocairo.h>

namespace hk {

/// The size in px at which all text is shaped and all glyphs are kept. A text is scaled from it.
constexpr float kGlyphSize = 100;

/// The shape of one glyph in white, with its pivot on the baseline: either its face, or its outline with the lip.
/// Texts are put together from these, so that a changing number rasterises nothing.
class GlyphPicture : public PictureSource {
public:
    /// `swell` grows the shape on all sides and `lip` drags it down, both as fractions of the size. Null for a blank.
    static const PictureSource* Get(PangoFont* font, PangoGlyph glyph, float swell, float lip);

    GlyphPicture(PangoFont* font, PangoGlyph glyph, float swell, float lip);
    ~GlyphPicture() override;

    Rect Bounds() const override { return FlipY(area); }
    float UsualScale() const override;
    void Paint(Bitmap& bitmap) const override;

private:
    cairo_path_t* path = nullptr;
    float swell;
    float lip;
    Rect area;
};

} // namespace hk
