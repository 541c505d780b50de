/*
 * Glyph outlines are taken from Pango once as Cairo paths, then painted into bitmaps of the size
 * the caller brings. Get builds and keeps one picture per font, glyph, swell and lip; the
 * constructor works out the path and its padded area, and Paint maps that area onto the whole
 * bitmap.
 */
#include "engine/text/glyph_picture.h"

#include "engine/render/cairo_canvas.h"

#include <map>

namespace hk {
namespace {

/// Clear px around the shape: over a pixel's worth at the smallest lettering.
constexpr float kMargin = 8;
constexpr float kUsualSize = 32;

} // namespace

const PictureSource* GlyphPicture::Get(PangoFont* font, PangoGlyph glyph, float swell, float lip)
{
    static std::map<std::tuple<PangoFont*, PangoGlyph, float, float>, std::shared_ptr<GlyphPicture>> glyphs;
    std::shared_ptr<GlyphPicture>& picture = glyphs[{font, glyph, swell, lip}];
    if (!picture) {
        // The font is kept for good, so that its address stays its own.
        picture = std::make_shared<GlyphPicture>(PANGO_FONT(g_object_ref(font)), glyph, swell, lip);
    }
    // A lone move-to takes two path entries, so a drawable shape has more. A blank stays in the
    // map too and is not built again.
    return picture->path->num_data > 2 ? picture.get() : nullptr;
}

GlyphPicture::GlyphPicture(PangoFont* font, PangoGlyph glyph, float swell, float lip)
    : swell(swell * kGlyphSize), lip(lip * kGlyphSize)
{
    Bitmap scratch(1, 1);
    const CairoCanvas canvas(scratch);
    PangoGlyphInfo info{.glyph = glyph};
    int cluster = 0;
    PangoGlyphString string{.num_glyphs = 1, .glyphs = &info, .log_clusters = &cluster};
    pango_cairo_glyph_string_path(canvas.context, font, &string);
    path = cairo_copy_path(canvas.context);

    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    cairo_path_extents(canvas.context, &left, &top, &right, &bottom);
    // A swell of 5 px gives a reach of 13 on each side, and a lip of 3 px makes it 16 below.
    const float reach = this->swell + kMargin;
    area = {Vec2(left, top) - reach, Vec2(right, bottom + this->lip) + reach};
}

GlyphPicture::~GlyphPicture()
{
    cairo_path_destroy(path);
}

float GlyphPicture::UsualScale() const
{
    return kUsualSize / kGlyphSize;
}

void GlyphPicture::Paint(Bitmap& bitmap) const
{
    const CairoCanvas canvas(bitmap);
    cairo_t* context = canvas.context;
    cairo_scale(context, bitmap.width / double{area.Size().x}, bitmap.height / double{area.Size().y});
    cairo_translate(context, -area.min.x, -area.min.y);
    cairo_set_source_rgb(context, 1, 1, 1);
    cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
    // A stroke is centred on the path, so half its width, the swell, falls outside the shape.
    cairo_set_line_width(context, 2 * swell);
    for (int pass = 0; pass < (lip > 0 ? 2 : 1); ++pass) {
        // The stroke uses up the path, so each pass appends it anew, the second one lower by the
        // lip.
        cairo_append_path(context, path);
        cairo_fill_preserve(context);
        cairo_stroke(context);
        cairo_translate(context, 0, lip);
    }
}

} // namespace hk
