#pragma once

#include "engine/render/bitmap.h"

#include <optional>

namespace hk {

/// A colour that changes evenly from top to bottom, or not at all.
struct Wash {
    std::uint32_t top = 0;
    std::uint32_t bottom = 0;

    bool operator==(const Wash&) const = default;
};

/// A point between pixels of a rasterised picture, from its top left.
struct PixelPoint {
    int x = 0;
    int y = 0;

    bool operator==(const PixelPoint&) const = default;
};

/// A rectangle of a rasterised picture whose pixels can all be drawn the same way.
struct Tile {
    PixelRect area;
    /// Needs no blending.
    bool opaque = false;
    /// Set when the tile is no more than this, and so needs no texture.
    std::optional<Wash> wash;
    /// Opaque on the right edge of a large picture, in a band of rows that is opaque there: may be widened to cover
    /// the seam to a neighbour.
    bool widens = false;
    /// The corners of other tiles that lie inside its sides, in the order met going round it from its bottom left
    /// along the bottom first (the other way round on the screen, where y runs up). Drawn turned, a tile has to pass
    /// through them too, or the two need not fill the same pixels along the side they share.
    std::vector<PixelPoint> joints;
};

/// As much of a rasterised picture as goes into one texture.
struct Chunk {
    std::vector<Tile> tiles;
    /// Where `pixels` lie in the picture. They reach one pixel past the tiles, so that filtering leaves no seams.
    PixelRect area;
    Bitmap pixels;
};

/// Whether a picture of this size in pixels counts as small. A small picture may be cut into tiles all the same, but
/// its right edge is widened as a whole or not at all, as if it were one tile (see `Raster::Seam`).
bool IsSmallPicture(int width, int height);

/// Cuts a picture up so that drawing it touches as few pixels as possible: what is empty is left out, and what is
/// opaque or a plain wash is marked. A small picture stays one tile, trimmed to its ink. Each tile knows the corners
/// of its neighbours on its sides.
std::vector<Chunk> CutIntoChunks(const Bitmap& bitmap);

} // namespace hk
