#include "engine/render/tiling.h"

#include <gtest/gtest.h>

#include <tuple>

namespace hk {
namespace {

constexpr std::uint32_t kOpaque = 0xff000000;
constexpr std::uint32_t kHalf = 0x80000000;

/// A wide band of ground across a transparent picture, with a soft top and bottom edge, the way a layer's hills or
/// clouds are painted. Its colour changes along it, so that it needs a texture.
Bitmap Band(int width, int top, int bottom, int softRows)
{
    Bitmap bitmap(width, 190);
    for (int y = top - softRows; y < bottom + softRows; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            const bool inside = y >= top && y < bottom;
            bitmap.At(x, y) = (inside ? kOpaque : kHalf) | static_cast<std::uint32_t>(x % 128);
        }
    }
    return bitmap;
}

/// How many times each pixel of the picture is drawn; an opaque tile may draw only opaque pixels.
std::vector<int> Draw(const Bitmap& bitmap, const std::vector<Chunk>& chunks)
{
    std::vector<int> times(bitmap.pixels.size());
    for (const Chunk& chunk : chunks) {
        for (const Tile& tile : chunk.tiles) {
            for (int y = tile.area.y; y < tile.area.Bottom(); ++y) {
                for (int x = tile.area.x; x < tile.area.Right(); ++x) {
                    const auto i = static_cast<std::size_t>(y * bitmap.width + x);
                    ++times[i];
                    EXPECT_TRUE(!tile.opaque || (bitmap.pixels[i] & kOpaque) == kOpaque) << x << "," << y;
                }
            }
        }
    }
    return times;
}

TEST(Tiling, DrawsEveryInkedPixelOnceAndOnlyOpaquePixelsUnblended)
{
    for (const auto& [width, top, bottom, soft] :
         {std::tuple{900, 60, 120, 3}, {900, 33, 47, 1}, {900, 101, 183, 7}, {150, 20, 70, 5}, {40, 10, 30, 2}}) {
        const Bitmap bitmap = Band(width, top, bottom, soft);
        const std::vector<int> times = Draw(bitmap, CutIntoChunks(bitmap));
        for (std::size_t i = 0; i < bitmap.pixels.size(); ++i) {
            EXPECT_LE(times[i], 1);
            if (bitmap.pixels[i] != 0) {
                ASSERT_EQ(times[i], 1) << "pixel " << i << " of the band from " << top;
            }
        }
    }
}

} // namespace
} // namespace hk
