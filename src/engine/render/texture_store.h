#pragma once

#include "engine/render/bitmap.h"

#include <memory>

struct SDL_Renderer;
struct SDL_Texture;

namespace hk {

/// Where some uploaded pixels live. Their room is given back when the last pointer to the slot goes.
struct TextureSlot {
    SDL_Texture* texture = nullptr;
    int textureWidth = 0;
    int textureHeight = 0;
    PixelRect area;
};

/// Hands out texture memory. Small bitmaps share atlas pages, so that they can be drawn in one batch; a large one
/// gets a texture of its own.
class TextureStore {
public:
    explicit TextureStore(SDL_Renderer* renderer) : renderer(renderer) {}

    std::shared_ptr<TextureSlot> Upload(const Bitmap& bitmap);

private:
    struct Page;

    std::shared_ptr<Page> NewPage(int width, int height);
    std::shared_ptr<TextureSlot> Reserve(int width, int height);

    SDL_Renderer* renderer;
    std::vector<std::weak_ptr<Page>> atlas;
};

} // namespace hk
