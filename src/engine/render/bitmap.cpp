/*
 * Cuts pictures out of others, and encodes them as PNG through cairo or as JPEG through libjpeg.
 * Saving encodes into memory before it opens the file, so a picture that fails to encode leaves an
 * existing file as it was. Both encoders throw on an empty picture.
 */
#include "engine/render/bitmap.h"

#include "engine/render/cairo_canvas.h"

#include <fmt/format.h>
#include <jpeglib.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace hk {
namespace {

void WriteFile(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing writes out what is still buffered, so the test below also catches a disk that fills
    // up at the very end, as well as a file that never opened.
    out.close();
    if (!out) {
        throw std::runtime_error(fmt::format("cannot write {}", file.string()));
    }
}

void RequirePixels(const Bitmap& bitmap)
{
    if (bitmap.IsEmpty()) {
        throw std::runtime_error("an empty picture cannot be encoded");
    }
}

} // namespace

PixelRect PixelRect::Intersection(const PixelRect& other) const
{
    const int left = std::max(x, other.x);
    const int top = std::max(y, other.y);
    // Rectangles that do not meet get a size of 0, never a negative one: spans 0 to 4 and 10 to 12
    // give max(0, 4 - 10) = 0.
    return {left, top, std::max(0, std::min(Right(), other.Right()) - left),
            std::max(0, std::min(Bottom(), other.Bottom()) - top)};
}

// The cast makes the product a std::size_t, which an int could overflow. The pixels start at 0,
// fully transparent.
Bitmap::Bitmap(int width, int height) : width(width), height(height), pixels(static_cast<std::size_t>(width) * height)
{
}

Bitmap Bitmap::Cut(const PixelRect& area) const
{
    Bitmap cut(area.width, area.height);
    for (int y = 0; y < area.height; ++y) {
        // In a picture 4 rows high, an area that starts at y = -2 reads rows 0, 0, 0, 1 and so on.
        // There must be at least one pixel to repeat, unless the area is empty.
        const std::uint32_t* from = &At(0, std::clamp(area.y + y, 0, height - 1));
        std::uint32_t* to = &cut.At(0, y);
        for (int x = 0; x < area.width; ++x) {
            to[x] = from[std::clamp(area.x + x, 0, width - 1)];
        }
    }
    return cut;
}

void Bitmap::SavePng(const std::filesystem::path& file) const
{
    WriteFile(file, EncodePng());
}

void Bitmap::SaveJpeg(const std::filesystem::path& file, int quality) const
{
    WriteFile(file, EncodeJpeg(quality));
}

std::vector<std::uint8_t> Bitmap::EncodePng() const
{
    RequirePixels(*this);
    Bitmap copy = *this;
    const CairoCanvas canvas(copy);
    std::vector<std::uint8_t> bytes;
    // Cairo hands over the file in pieces. The lambda captures nothing, so that it converts to a C
    // callback, and reaches the vector through `closure`.
    const auto append = [](void* closure, const unsigned char* data, unsigned length) {
        auto& out = *static_cast<std::vector<std::uint8_t>*>(closure);
        out.insert(out.end(), data, data + length);
        return CAIRO_STATUS_SUCCESS;
    };
    if (const cairo_status_t status = cairo_surface_write_to_png_stream(canvas.surface, append, &bytes)) {
        throw std::runtime_error(fmt::format("cannot encode a PNG: {}", cairo_status_to_string(status)));
    }
    return bytes;
}

std::vector<std::uint8_t> Bitmap::EncodeJpeg(int quality) const
{
    RequirePixels(*this);
    jpeg_error_mgr errors;
    jpeg_compress_struct encoder;
    encoder.err = jpeg_std_error(&errors);
    jpeg_create_compress(&encoder);

    unsigned char* buffer = nullptr;
    unsigned long length = 0;
    // Starting from a null buffer, libjpeg allocates with malloc and grows it as needed; it
    // belongs to the caller, hence the std::free at the end.
    jpeg_mem_dest(&encoder, &buffer, &length);
    encoder.image_width = width;
    encoder.image_height = height;
    encoder.input_components = sizeof(std::uint32_t);
    // On a little-endian machine 0xAARRGGBB lies in memory as blue, green, red, alpha. The fourth
    // byte is ignored, so see-through pixels come out as if over black, their colors being
    // premultiplied.
    encoder.in_color_space = JCS_EXT_BGRX;
    // The defaults depend on the input color space, so that is set first; they also reset the
    // quality, so that is set after.
    jpeg_set_defaults(&encoder);
    jpeg_set_quality(&encoder, quality, TRUE);

    jpeg_start_compress(&encoder, TRUE);
    for (int y = 0; y < height; ++y) {
        auto row = reinterpret_cast<JSAMPROW>(const_cast<std::uint32_t*>(&At(0, y)));
        jpeg_write_scanlines(&encoder, &row, 1);
    }
    // `buffer` and `length` are final only once this has flushed the last bytes.
    jpeg_finish_compress(&encoder);
    jpeg_destroy_compress(&encoder);

    std::vector<std::uint8_t> bytes(buffer, buffer + length);
    std::free(buffer);
    return bytes;
}

} // namespace hk
