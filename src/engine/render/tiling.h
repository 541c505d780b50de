#pragma once

#include "engine/render/bitmap.h"

namespace hk {

/// A rectangle of a rasterised picture whose pixels can all be drawn the same way.
struct Tile {
    PixelRect area;
    /// Needs no blending.
    bool opaque = false;
    /// Not 0 when the whole tile has this one colour, and so needs no texture.
    std::uint32_t color = 0;
};

/// As much of a rasterised picture as goes into one texture.
struct Chunk {
    std::vector<Tile> tiles;
    /// Where `pixels` lie in the picture. They reach one pixel past the tiles, so that filtering leaves no seams.
    PixelRect area;
    Bitmap pixels;
};

/// Cuts a picture up so that drawing it touches as few pixels as possible: what is empty is left out, and what is
/// opaque or of one colour is marked. A small picture stays one tile, trimmed to its ink.
std::vector<Chunk> CutIntoChunks(const Bitmap& bitmap);

} // namespace hk
