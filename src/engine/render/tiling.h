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

/// A rectangle of a rasterised picture whose pixels can all be drawn the same way.
struct Tile {
    PixelRect area;
    /// Needs no blending.
    bool opaque = false;
    /// Set when the tile is no more than this, and so needs no texture.
    std::optional<Wash> wash;
};

/// As much of a rasterised picture as goes into one texture.
struct Chunk {
    std::vector<Tile> tiles;
    /// Where `pixels` lie in the picture. They reach one pixel past the tiles, so that filtering leaves no seams.
    PixelRect area;
    Bitmap pixels;
};

/// Cuts a picture up so that drawing it touches as few pixels as possible: what is empty is left out, and what is
/// opaque or a plain wash is marked. A small picture stays one tile, trimmed to its ink.
std::vector<Chunk> CutIntoChunks(const Bitmap& bitmap);

} // namespace hk
