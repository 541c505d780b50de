#include "engine/render/tiling.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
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
                    const std::size_t i = (static_cast<std::size_t>(y) * bitmap.width) + x;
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

/// A soft disc on a transparent picture: each row of cells is trimmed to other columns, and its opaque middle is cut
/// apart from the soft rim, so that tiles of many widths meet.
Bitmap Disc(int side)
{
    Bitmap bitmap(side, side);
    const float centre = static_cast<float>(side) / 2;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const float distance =
                std::hypot(static_cast<float>(x) + 0.5F - centre, static_cast<float>(y) + 0.5F - centre);
            if (distance < centre * 0.7F) {
                bitmap.At(x, y) = kOpaque | static_cast<std::uint32_t>(x % 200);
            } else if (distance < centre * 0.95F) {
                bitmap.At(x, y) = kHalf | static_cast<std::uint32_t>(y % 200);
            }
        }
    }
    return bitmap;
}

TEST(Tiling, TilesThatMeetShareEveryCornerOnTheirSides)
{
    for (const Bitmap& bitmap : {Disc(150), Disc(300), Disc(1100)}) {
        const std::vector<Chunk> chunks = CutIntoChunks(bitmap);
        std::vector<const Tile*> tiles;
        for (const Chunk& chunk : chunks) {
            for (const Tile& tile : chunk.tiles) {
                tiles.push_back(&tile);
            }
        }
        ASSERT_GT(tiles.size(), 1U);
        const std::vector<int> times = Draw(bitmap, chunks);
        for (std::size_t i = 0; i < bitmap.pixels.size(); ++i) {
            ASSERT_LE(times[i], 1) << "pixel " << i << " of " << bitmap.width;
            ASSERT_TRUE(times[i] == 1 || bitmap.pixels[i] == 0) << "pixel " << i << " of " << bitmap.width;
        }
        int joints = 0;
        for (const Tile* tile : tiles) {
            const PixelRect& a = tile->area;
            // Round the tile from its bottom left along the bottom first; on each side, the corners of the others
            // that lie strictly inside it, nearest the start first.
            const std::array<std::pair<PixelPoint, PixelPoint>, 4> sides{{{{a.x, a.Bottom()}, {a.Right(), a.Bottom()}},
                                                                          {{a.Right(), a.Bottom()}, {a.Right(), a.y}},
                                                                          {{a.Right(), a.y}, {a.x, a.y}},
                                                                          {{a.x, a.y}, {a.x, a.Bottom()}}}};
            std::vector<PixelPoint> expected;
            for (const auto& [from, to] : sides) {
                std::vector<std::pair<int, PixelPoint>> along;
                for (const Tile* other : tiles) {
                    const PixelRect& b = other->area;
                    for (const PixelPoint corner : {PixelPoint{b.x, b.y}, PixelPoint{b.Right(), b.y},
                                                    PixelPoint{b.x, b.Bottom()}, PixelPoint{b.Right(), b.Bottom()}}) {
                        const bool across = from.y == to.y;
                        const int at = across ? corner.x : corner.y;
                        const int low = across ? std::min(from.x, to.x) : std::min(from.y, to.y);
                        const int high = across ? std::max(from.x, to.x) : std::max(from.y, to.y);
                        const bool onLine = across ? corner.y == from.y : corner.x == from.x;
                        const int distance = std::abs(at - (across ? from.x : from.y));
                        if (onLine && at > low && at < high &&
                            std::ranges::find(along, corner, &std::pair<int, PixelPoint>::second) == along.end()) {
                            along.emplace_back(distance, corner);
                        }
                    }
                }
                std::ranges::sort(along, {}, &std::pair<int, PixelPoint>::first);
                for (const auto& [distance, corner] : along) {
                    expected.push_back(corner);
                }
            }
            joints += static_cast<int>(expected.size());
            EXPECT_EQ(tile->joints, expected) << "tile at " << a.x << "," << a.y << " of " << bitmap.width;
        }
        EXPECT_GT(joints, 0) << "the picture of " << bitmap.width << " has tiles of one width only";
    }
}

/// A sky: each row one colour, from stop to stop of a gradient that turns sharply at each stop, with a star or two;
/// as opaque as `alpha`, like a haze over what is behind it.
Bitmap Sky(int width, int height, std::vector<std::pair<int, int>> stars, std::uint32_t alpha)
{
    Bitmap bitmap(width, height);
    // Red falls slowly to the second stop and then climbs fast; blue climbs and then nearly holds.
    const std::array<std::array<int, 3>, 3> stops{{{0, 90, 20}, {height * 3 / 5, 40, 120}, {height, 150, 140}}};
    for (int y = 0; y < height; ++y) {
        const std::size_t stop = y < stops[1][0] ? 0 : 1;
        const float t =
            static_cast<float>(y - stops[stop][0]) / static_cast<float>(stops[stop + 1][0] - stops[stop][0]);
        const auto mix = [&](std::size_t channel) {
            return static_cast<std::uint32_t>(
                std::lround(static_cast<float>(stops[stop][channel]) +
                            (t * static_cast<float>(stops[stop + 1][channel] - stops[stop][channel]))));
        };
        for (int x = 0; x < width; ++x) {
            bitmap.At(x, y) = alpha << 24 | (mix(1) * alpha / 255) << 16 | (mix(2) * alpha / 255);
        }
    }
    for (const auto& [x, y] : stars) {
        bitmap.At(x, y) = alpha << 24 | alpha * 0x010101;
    }
    return bitmap;
}

TEST(Tiling, ASkyThatTurnsFromColourToColourNeedsNoTexture)
{
    for (const auto& [width, height, alpha] : {std::tuple{300, 250, 255U}, {1100, 700, 255U}, {1100, 700, 128U}}) {
        const Bitmap bitmap = Sky(width, height, {{width / 2, height * 3 / 5}}, alpha);
        const std::vector<Chunk> chunks = CutIntoChunks(bitmap);
        const std::vector<int> times = Draw(bitmap, chunks);
        ASSERT_TRUE(std::ranges::all_of(times, [](int time) { return time == 1; }));
        int textured = 0;
        for (const Chunk& chunk : chunks) {
            for (const Tile& tile : chunk.tiles) {
                EXPECT_EQ(tile.opaque, alpha == 255);
                // Every opaque band on the right edge covers the seam to what lies beside the sky, not only the last.
                EXPECT_EQ(tile.widens, tile.opaque && tile.area.Right() == width) << "tile at " << tile.area.y;
                if (!tile.wash) {
                    // Only the cell with the star, which is not one colour along its rows.
                    EXPECT_LE(tile.area.width, 64);
                    EXPECT_TRUE(tile.area.x <= width / 2 && width / 2 < tile.area.Right());
                    ++textured;
                    continue;
                }
                // As drawn, the wash runs from its colour at the tile's top to its colour at its bottom; every row
                // stays within a level or two of the picture's own.
                for (int y = tile.area.y; y < tile.area.Bottom(); ++y) {
                    const float down =
                        (static_cast<float>(y - tile.area.y) + 0.5F) / static_cast<float>(tile.area.height);
                    for (const int shift : {16, 0}) {
                        const auto channel = [shift](std::uint32_t colour) {
                            return static_cast<float>(colour >> shift & 0xff);
                        };
                        const float drawn =
                            channel(tile.wash->top) + (down * (channel(tile.wash->bottom) - channel(tile.wash->top)));
                        EXPECT_NEAR(drawn, channel(bitmap.At(tile.area.x, y)), 2.5F) << "row " << y << " of " << height;
                    }
                }
            }
        }
        EXPECT_EQ(textured, 1) << "the sky of " << width;
    }
}

} // namespace
} // namespace hk
