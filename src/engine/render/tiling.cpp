#include "engine/render/tiling.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

namespace hk {
namespace {

constexpr int kLargestSingleTile = 96;
constexpr int kLargestSmallPicture = 192;
constexpr int kCellWidth = 64;
constexpr int kCellHeight = 32;
constexpr int kWashTolerance = 1;
constexpr int kChunkWidth = 16 * kCellWidth;
constexpr int kChunkHeight = 256;
/// The rows in which a large picture's right edge is widened or not, whatever the height of its cells.
constexpr int kSeamBandHeight = 32;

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

/// A whole cell whose rows are each of one colour but that is no single wash, such as a sky's gradient where it turns
/// from one colour to the next, cut into bands of rows that are washes, each as tall as it can be. None where a row
/// is not one colour.
std::optional<std::vector<Tile>> WashBands(const Bitmap& bitmap, const Tile& cell)
{
    const PixelRect& area = cell.area;
    // Each band reads the rows next to it, as a cell does, so every row sampled for the cell has to be one colour.
    // Each pixel is read once here; the bands are then found from the colours of the rows alone.
    const PixelRect sampled = Grown(area).Intersection({0, 0, bitmap.width, bitmap.height});
    std::vector<std::uint32_t> rows;
    for (int y = sampled.y; y < sampled.Bottom(); ++y) {
        const std::span row(&bitmap.At(sampled.x, y), sampled.width);
        if (std::ranges::count(row, row[0]) != sampled.width) {
            return std::nullopt;
        }
        rows.push_back(row[0]);
    }
    // The wash through the rows sampled for the band from `top` to `end`, if they follow one.
    const auto washOf = [&](int top, int end) -> std::optional<Wash> {
        const int first = std::max(top - 1, sampled.y) - sampled.y;
        const int steps = std::min(end, sampled.Bottom() - 1) - sampled.y - first;
        const Wash wash{rows[first], rows[first + steps]};
        for (int step = 0; step <= steps; ++step) {
            if (!FollowsWash(rows[first + step], wash, step, steps)) {
                return std::nullopt;
            }
        }
        return wash;
    };
    std::vector<Tile> bands;
    for (int top = area.y; top < area.Bottom();) {
        std::optional<Wash> found;
        int bottom = top;
        for (int end = top + 1; end <= area.Bottom(); ++end) {
            std::optional<Wash> wash = washOf(top, end);
            if (!wash) {
                break;
            }
            found = wash;
            bottom = end;
        }
        if (!found) {
            return std::nullopt;
        }
        bands.push_back({.area = {area.x, top, area.width, bottom - top}, .opaque = cell.opaque, .wash = found});
        top = bottom;
    }
    return bands;
}

/// The tiles of one row of cells in `area`, with neighbours that are drawn alike joined.
std::vector<Tile> TilesOfRow(const Bitmap& bitmap, const PixelRect& area, const PixelRect& row)
{
    std::vector<Tile> tiles;
    for (int x = row.x; x < row.Right(); x += kCellWidth) {
        const PixelRect cell = row.Intersection({x, row.y, kCellWidth, row.height});
        const std::optional<Tile> tile = Classify(bitmap, cell);
        if (!tile) {
            continue;
        }
        std::optional<std::vector<Tile>> bands;
        if (!tile->wash && tile->area == cell) {
            bands = WashBands(bitmap, *tile);
        }
        for (const Tile& piece : bands ? *bands : std::vector<Tile>{*tile}) {
            // A band joins the one beside it of the same rows; a tile trimmed to its ink, the last one.
            const auto left = bands ? std::ranges::find_if(tiles,
                                                           [&](const Tile& other) {
                                                               return other.area.Right() == piece.area.x &&
                                                                      other.area.y == piece.area.y &&
                                                                      other.area.height == piece.area.height;
                                                           })
                                    : (tiles.empty() ? tiles.end() : std::prev(tiles.end()));
            // A wash is drawn from its top row to its bottom one, so it joins only a wash of the same rows.
            const bool sameRows =
                left != tiles.end() && left->area.y == piece.area.y && left->area.height == piece.area.height;
            if (left != tiles.end() && DrawnAlike(*left, piece) && left->area.Right() == piece.area.x &&
                (!piece.wash || sameRows)) {
                left->area = Union(left->area, piece.area);
            } else {
                tiles.push_back(piece);
            }
        }
    }
    const int band = row.y - row.y % kSeamBandHeight;
    const int x = row.x + (row.width - 1) / kCellWidth * kCellWidth;
    std::optional<bool> opaqueEdge;
    for (Tile& tile : tiles) {
        if (tile.opaque && tile.area.Right() == bitmap.width) {
            if (!opaqueEdge) {
                const std::optional<Tile> edge =
                    Classify(bitmap, area.Intersection({x, band, kCellWidth, kSeamBandHeight}));
                opaqueEdge = edge && edge->opaque;
            }
            tile.widens = *opaqueEdge;
        }
    }
    return tiles;
}

std::vector<Tile> TilesOf(const Bitmap& bitmap, const PixelRect& area)
{
    std::vector<Tile> tiles;
    for (int y = area.y; y < area.Bottom(); y += kCellHeight) {
        for (const Tile& tile : TilesOfRow(bitmap, area, area.Intersection({area.x, y, area.width, kCellHeight}))) {
            const auto above = std::ranges::find_if(tiles, [&](const Tile& other) {
                return DrawnAlike(other, tile) && other.widens == tile.widens && other.area.x == tile.area.x &&
                       other.area.width == tile.area.width && other.area.Bottom() == tile.area.y;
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

/// A key that sorts points by `major` first and then by `minor`.
std::int64_t Key(int major, int minor)
{
    return static_cast<std::int64_t>(major) << 32 | static_cast<std::uint32_t>(minor);
}

/// The corners of the tiles, sorted by row and then by column, or the other way round, for looking up those that lie
/// on a side.
class Corners {
public:
    explicit Corners(const std::vector<Chunk>& chunks)
    {
        for (const Chunk& chunk : chunks) {
            for (const Tile& tile : chunk.tiles) {
                for (const int x : {tile.area.x, tile.area.Right()}) {
                    for (const int y : {tile.area.y, tile.area.Bottom()}) {
                        byRow.push_back(Key(y, x));
                        byColumn.push_back(Key(x, y));
                    }
                }
            }
        }
        for (std::vector<std::int64_t>* keys : {&byRow, &byColumn}) {
            std::ranges::sort(*keys);
            keys->erase(std::ranges::unique(*keys).begin(), keys->end());
        }
    }

    /// Those strictly between two corners of a side, nearest `from` first.
    void Along(PixelPoint from, PixelPoint to, std::vector<PixelPoint>& found) const
    {
        const bool across = from.y == to.y;
        const std::vector<std::int64_t>& keys = across ? byRow : byColumn;
        const int line = across ? from.y : from.x;
        const int low = across ? std::min(from.x, to.x) : std::min(from.y, to.y);
        const int high = across ? std::max(from.x, to.x) : std::max(from.y, to.y);
        const auto first = std::ranges::upper_bound(keys, Key(line, low));
        const auto last = std::ranges::lower_bound(keys, Key(line, high));
        const std::size_t start = found.size();
        for (auto key = first; key < last; ++key) {
            const auto along = static_cast<int>(static_cast<std::uint32_t>(*key));
            found.push_back(across ? PixelPoint{along, line} : PixelPoint{line, along});
        }
        const bool backwards = across ? to.x < from.x : to.y < from.y;
        if (backwards) {
            std::reverse(found.begin() + static_cast<std::ptrdiff_t>(start), found.end());
        }
    }

private:
    std::vector<std::int64_t> byRow;
    std::vector<std::int64_t> byColumn;
};

/// Where tiles of different widths or trims meet, a corner of one lies on the side of another. Unturned, both sides
/// are the same line of pixels; turned, each is its own edge, and a point on it need not land on the other exactly.
void FindJoints(std::vector<Chunk>& chunks)
{
    if (chunks.size() == 1 && chunks.front().tiles.size() == 1) {
        return;
    }
    const Corners corners(chunks);
    for (Chunk& chunk : chunks) {
        for (Tile& tile : chunk.tiles) {
            const PixelRect& area = tile.area;
            // Round the tile from its bottom left along the bottom first, as it is drawn.
            const std::array<PixelPoint, 4> round{
                {{area.x, area.Bottom()}, {area.Right(), area.Bottom()}, {area.Right(), area.y}, {area.x, area.y}}};
            for (std::size_t i = 0; i < round.size(); ++i) {
                corners.Along(round[i], round[(i + 1) % round.size()], tile.joints);
            }
        }
    }
}

} // namespace

bool IsSmallPicture(int width, int height)
{
    return std::max(width, height) <= kLargestSmallPicture;
}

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
    FindJoints(chunks);
    return chunks;
}

} // namespace hk
