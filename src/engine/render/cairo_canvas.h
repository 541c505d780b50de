#pragma once

#include "engine/render/bitmap.h"

#include <cairo.h>

namespace hk {

/// A cairo context that draws into a bitmap for as long as it lives.
class CairoCanvas {
public:
    explicit CairoCanvas(Bitmap& bitmap)
        : surface(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()),
                                                      CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height,
                                                      bitmap.width * static_cast<int>(sizeof(std::uint32_t)))),
          context(cairo_create(surface))
    {
    }
    CairoCanvas(const CairoCanvas&) = delete;
    CairoCanvas& operator=(const CairoCanvas&) = delete;
    ~CairoCanvas()
    {
        cairo_destroy(context);
        cairo_surface_destroy(surface);
    }

    cairo_surface_t* const surface;
    cairo_t* const context;
};

} // namespace hk
