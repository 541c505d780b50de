#include "engine/render/tiling.h"

#include <algorithm>
#include <span>

namespace hk {
namespace {

constexpr int kLargestSingleTile = 192;
constexpr int kCellWidth = 64;
constexpr int kCellHeight = 32;
constexpr int kWashTolerance = 1;
constexpr int kChunkWidth = 16 * kCellWidth;
constexpr int kChunkHeight = 8 * kCellHeight;

PixelRect Grown(const PixelRect& area)
{
    return {area.x - 1, area.y - 1, area.width + 2, area.height + 2};
}

PixelRect Union(const PixelRect& a, const PixelRect& b)
{
    if (a.IsEmpty()) {
        return b;
    }
    const int left = std::min(a.x, b.x);
    const int top = std::min(a.y, b.y);
    return {left, top, std::max(a.Right(), b.Right()) - left, std::max(a.Bottom(), b.Bottom()) - top};
}

/// Whether each channel of `pixel` is close to that of the wash, `step` of `steps` rows down.
bool FollowsWash(std::uint32_t pixel, const Wash& wash, int step, int steps)
{
    return std::ranges::all_of(Bitmap::kChannelShifts, [&](int shift) {
        const auto channel = [shift](std::uint32_t color) { return static_cast<int>(color >> shift & 0xff); };
        const int expected = channel(wash.top) * (steps - step) + channel(wash.bottom) * step;
        return std::abs(channel(pixel) * steps - expected) <= kWashTolerance * steps;
    });
}

std::optional<Wash> FindWash(const Bitmap& bitmap, const PixelRect& area)
{
    const Wash wash{bitmap.At(area.x, area.y), bitmap.At(area.x, area.Bottom() - 1)};
    for (int step = 0; step < area.height; ++step) {
        const std::span row(&bitmap.At(area.x, area.y + step), area.width);
        if (std::ranges::count(row, row[0]) != area.width || !FollowsWash(row[0], wash, step, area.height - 1)) {
            return std::nullopt;
        }
    }
    return wash;
}

/// The part of a cell that shows anything. Its neighbouring pixels count, because filtering reads them.
std::optional<Tile> Classify(const Bitmap& bitmap, const PixelRect& cell)
{
    const PixelRect sampled = Grown(cell).Intersection({0, 0, bitmap.width, bitmap.height});
    std::uint32_t inAll = ~0U;
    PixelRect ink;
    for (int y = sampled.y; y < sampled.Bottom(); ++y) {
        const std::uint32_t* row = &bitmap.At(0, y);
        int first = sampled.Right();
        int last = -1;
        for (int x = sampled.x; x < sampled.Right(); ++x) {
            inAll &= row[x];
            if (row[x] != 0) {
                first = std::min(first, x);
                last = x;
            }
        }
        if (last >= 0) {
            ink = Union(ink, {first, y, last - first + 1, 1});
        }
    }
    if (ink.IsEmpty()) {
        return std::nullopt;
    }
    return Tile{Grown(ink).Intersection(cell), (inAll & Bitmap::kAlphaMask) == Bitmap::kAlphaMask,
                FindWash(bitmap, sampled)};
}

bool DrawnAlike(const Tile& a, const Tile& b)
{
    return a.opaque == b.opaque && a.wash == b.wash;
}

/// The tiles of one row of cells, with neighbours that are drawn alike joined.
std::vector<Tile> TilesOfRow(const Bitmap& bitmap, const PixelRect& row)
{
    std::vector<Tile> tiles;
    for (int x = row.x; x < row.Right(); x += kCellWidth) {
        const std::optional<Tile> tile = Classify(bitmap, row.Intersection({x, row.y, kCellWidth, row.height}));
        if (!tile) {
            continue;
        }
        if (!tiles.empty() && DrawnAlike(tiles.back(), *tile) && tiles.back().area.Right() == tile->area.x) {
            tiles.back().area = Union(tiles.back().area, tile->area);
        } else {
            tiles.push_back(*tile);
        }
    }
    return tiles;
}

std::vector<Tile> TilesOf(const Bitmap& bitmap, const PixelRect& area)
{
    std::vector<Tile> tiles;
    for (int y = area.y; y < area.Bottom(); y += kCellHeight) {
        for (const Tile& tile : TilesOfRow(bitmap, area.Intersection({area.x, y, area.width, kCellHeight}))) {
            const auto above = std::ranges::find_if(tiles, [&](const Tile& other) {
                return DrawnAlike(other, tile) && other.area.x == tile.area.x && other.area.width == tile.area.width &&
                       other.area.Bottom() == tile.area.y;
            });
            if (above != tiles.end() && (!tile.wash || tile.wash->top == tile.wash->bottom)) {
                above->area.height += tile.area.height;
            } else {
                tiles.push_back(tile);
            }
        }
    }
    // Tiles never overlap, so they can be put in the order that needs the fewest draw calls.
    std::ranges::stable_sort(tiles, {}, [](const Tile& tile) { return std::pair(tile.wash.has_value(), tile.opaque); });
    return tiles;
}

Chunk MakeChunk(const Bitmap& bitmap, std::vector<Tile> tiles)
{
    Chunk chunk{.tiles = std::move(tiles)};
    for (const Tile& tile : chunk.tiles) {
        if (!tile.wash) {
            chunk.area = Union(chunk.area, Grown(tile.area));
        }
    }
    chunk.pixels = bitmap.Cut(chunk.area);
    return chunk;
}

} // namespace

std::vector<Chunk> CutIntoChunks(const Bitmap& bitmap)
{
    const PixelRect whole{0, 0, bitmap.width, bitmap.height};
    std::vector<Chunk> chunks;
    if (std::max(bitmap.width, bitmap.height) <= kLargestSingleTile) {
        if (const std::optional<Tile> tile = Classify(bitmap, whole)) {
            chunks.push_back(MakeChunk(bitmap, {*tile}));
        }
        return chunks;
    }
    for (int y = 0; y < bitmap.height; y += kChunkHeight) {
        for (int x = 0; x < bitmap.width; x += kChunkWidth) {
            std::vector<Tile> tiles = TilesOf(bitmap, whole.Intersection({x, y, kChunkWidth, kChunkHeight}));
            if (!tiles.empty()) {
                chunks.push_back(MakeChunk(bitmap, std::move(tiles)));
            }
        }
    }
    return chunks;
}

} // namespace hk
