#pragma once

#include "engine/render/svg_document.h"

namespace hk {

/// A whole SVG file as a picture, with its pivot at the SVG's origin.
class SvgPicture : public PictureSource {
public:
    /// Throws when the file cannot be read or has no `viewBox`.
    explicit SvgPicture(std::filesystem::path file) : document(std::move(file)) {}

    Rect Bounds() const override { return FlipY(document.ViewBox()); }
    Slice Borders() const override { return document.Borders(); }
    void Paint(Bitmap& bitmap) const override { document.Paint({}, document.ViewBox(), bitmap); }

private:
    SvgDocument document;
};

} // namespace hk
