#pragma once

#include "engine/render/bitmap.h"

#include <memory>
#include <span>

struct SDL_Renderer;
struct SDL_Texture;

namespace hk {

/// Makes OpenGL keep the texture's pixels in the order they are uploaded in. Asked for a sized format, as SDL asks,
/// it reorders them to its own, and the software rasteriser can then draw them only through its slow general path:
/// its fast path for rectangles reads textures in the order of the screen's pixels only. Its contents are undefined
/// afterwards. Where it cannot, the texture is left as SDL made it: for a renderer that does not draw with OpenGL,
/// OpenGL before 2.0, or a driver that refuses the format or would keep fewer bits. Tells whether it did.
bool KeepUploadOrder(SDL_Renderer* renderer, SDL_Texture* texture);

/// A static texture in the format that `Bitmap` holds, kept in upload order where it can be, or null. It is the one
/// format that the game draws: the window lets go of the renderer's programs for every other, so a texture made in
/// another would be drawn with the wrong program (one without alpha comes out see-through).
SDL_Texture* MakeTexture(SDL_Renderer* renderer, int width, int height);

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

    /// A small bitmap goes on the page of the first of its `neighbours` that has room: pictures drawn together need
    /// fewer batches when they share a page. Else on the page that took the last one, or wherever there is room.
    std::shared_ptr<TextureSlot> Upload(const Bitmap& bitmap, std::span<SDL_Texture* const> neighbours = {});

private:
    struct Page;

    std::shared_ptr<Page> NewPage(int width, int height);
    std::shared_ptr<TextureSlot> Reserve(int width, int height, std::span<SDL_Texture* const> neighbours);

    SDL_Renderer* renderer;
    std::vector<std::weak_ptr<Page>> atlas;
    std::weak_ptr<Page> lastPage;
};

} // namespace hk
