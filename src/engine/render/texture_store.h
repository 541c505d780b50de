#pragma once

#include "engine/render/bitmap.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace hk {

/// Makes OpenGL keep the texture's pixels in the order they are uploaded in. Asked for a sized format, as SDL asks,
/// it reorders them to its own, and the software rasteriser can then draw them only through its slow general path:
/// its fast path for rectangles reads textures in the order of the screen's pixels only. Its contents are undefined
/// afterwards. Where it cannot, the texture is left as SDL made it: for a renderer that does not draw with OpenGL,
/// OpenGL before 2.0, or a driver that refuses the format or would keep fewer bits. Tells whether it did.
bool KeepUploadOrder(SDL_Renderer* renderer, SDL_Texture* texture);

struct TexturePage;

/// Where some uploaded pixels live. Their room is given back when the last pointer to the slot goes. A slot on an
/// atlas page may be moved to another page (`TextureStore::Gather`).
struct TextureSlot {
    SDL_Texture* texture = nullptr;
    int textureWidth = 0;
    int textureHeight = 0;
    PixelRect area;
    /// The texture that holds it, kept while the slot is.
    std::shared_ptr<TexturePage> page;
};

/// Where a slot was before it moved.
struct SlotMove {
    const TextureSlot* slot = nullptr;
    SDL_Texture* texture = nullptr;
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

    /// Moves pictures that are drawn together onto fewer atlas pages, copying their pixels: a picture can join the
    /// batch of another only if they share a page. `drawn` are the slots that a frame drew from. Where they lie on
    /// more pages than they would fill, the pages with the most of them take the rest, as far as there is room; where
    /// there is none, what those pages hold that was not drawn goes to the others to make some. At most `budget`
    /// pixels are copied. Tells where each slot that moved was before; nothing moves where the
    /// renderer cannot copy pages into one another.
    std::vector<SlotMove> Gather(std::span<TextureSlot* const> drawn, long budget);

    /// Atlas pages, and the pixels in use on them.
    int PageCount();
    long UsedPixels();

private:
    std::shared_ptr<TexturePage> NewPage(int width, int height);
    std::shared_ptr<TextureSlot> Reserve(int width, int height, std::span<SDL_Texture* const> neighbours);
    std::vector<std::shared_ptr<TexturePage>> LivePages();
    bool CanCopy();
    /// Moves each slot onto the first of the pages with room for it, within the budget, which it spends.
    std::vector<SlotMove> Move(std::span<TextureSlot* const> slots, std::span<const std::shared_ptr<TexturePage>> onto,
                               long& budget);

    SDL_Renderer* renderer;
    std::vector<std::weak_ptr<TexturePage>> atlas;
    std::weak_ptr<TexturePage> lastPage;
    /// Whether pages can be copied into one another on the renderer's side; asked once.
    std::optional<bool> copies;
};

} // namespace hk
