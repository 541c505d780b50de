#pragma once

#include "engine/core/math.h"

#include <cstdint>
#include <span>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace hk {

/// A premultiplied colour: red, green, blue and alpha.
using Shade = std::array<std::uint8_t, 4>;

/// A corner of a polygon on the screen, in pixels from the top left.
struct Vertex {
    Vec2 position{};
    Shade color{};
    Vec2 uv{};
};

/// A frame's triangles, gathered into as few draw calls as their order allows.
///
/// Colours are premultiplied, so one blend mode serves all: light is added by drawing it with no alpha.
class DrawList {
public:
    void Clear();
    /// Adds a convex polygon. Without a texture it is filled with its corners' colours.
    void Add(std::span<const Vertex> polygon, SDL_Texture* texture, bool blended);
    void Submit(SDL_Renderer* renderer) const;

private:
    struct Batch {
        SDL_Texture* texture;
        bool blended;
        std::size_t first;
        std::size_t count;
    };

    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
};

} // namespace hk
