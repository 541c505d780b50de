#include "engine/render/texture_store.h"

#include <SDL.h>
#include <fmt/format.h>

#include <optional>

namespace hk {
namespace {

constexpr int kPageSize = 512;
constexpr int kLargestShared = 224;
constexpr int kShelfStep = 16;

} // namespace

/// A texture filled in shelves from the top. A shelf is used again once everything on it has gone.
struct TextureStore::Page {
    struct Shelf {
        int y = 0;
        int height = 0;
        int filled = 0;
        int slots = 0;
    };

    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    std::vector<Shelf> shelves;

    ~Page() { SDL_DestroyTexture(texture); }

    std::optional<std::size_t> FindShelf(int wantedWidth, int wantedHeight)
    {
        const int shelfHeight = std::min(height, (wantedHeight + kShelfStep - 1) / kShelfStep * kShelfStep);
        for (std::size_t i = 0; i < shelves.size(); ++i) {
            const Shelf& shelf = shelves[i];
            const bool fits = shelf.height >= shelfHeight && shelf.height <= shelfHeight * 3 / 2;
            if (fits && shelf.filled + wantedWidth <= width) {
                return i;
            }
        }
        const int top = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
        if (top + shelfHeight > height) {
            return std::nullopt;
        }
        shelves.push_back({.y = top, .height = shelfHeight});
        return shelves.size() - 1;
    }

    static std::shared_ptr<TextureSlot> Place(const std::shared_ptr<Page>& page, int width, int height)
    {
        const std::optional<std::size_t> index = page->FindShelf(width, height);
        if (!index) {
            return nullptr;
        }
        Shelf& shelf = page->shelves[*index];
        const PixelRect area{shelf.filled, shelf.y, width, height};
        shelf.filled += width;
        ++shelf.slots;
        return {new TextureSlot{page->texture, page->width, page->height, area}, [page, index](TextureSlot* slot) {
                    if (Shelf& left = page->shelves[*index]; --left.slots == 0) {
                        left.filled = 0;
                    }
                    delete slot;
                }};
    }
};

std::shared_ptr<TextureSlot> TextureStore::Upload(const Bitmap& bitmap)
{
    std::shared_ptr<TextureSlot> slot = Reserve(bitmap.width, bitmap.height);
    const SDL_Rect area{slot->area.x, slot->area.y, bitmap.width, bitmap.height};
    SDL_UpdateTexture(slot->texture, &area, bitmap.pixels.data(), bitmap.width * static_cast<int>(sizeof(Uint32)));
    return slot;
}

std::shared_ptr<TextureStore::Page> TextureStore::NewPage(int width, int height)
{
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) {
        throw std::runtime_error(fmt::format("cannot make a {}x{} texture: {}", width, height, SDL_GetError()));
    }
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    auto page = std::make_shared<Page>();
    page->texture = texture;
    page->width = width;
    page->height = height;
    return page;
}

std::shared_ptr<TextureSlot> TextureStore::Reserve(int width, int height)
{
    if (std::max(width, height) > kLargestShared) {
        return Page::Place(NewPage(width, height), width, height);
    }
    std::erase_if(atlas, [](const std::weak_ptr<Page>& page) { return page.expired(); });
    for (const std::weak_ptr<Page>& page : atlas) {
        if (std::shared_ptr<TextureSlot> slot = Page::Place(page.lock(), width, height)) {
            return slot;
        }
    }
    const std::shared_ptr<Page> page = NewPage(kPageSize, kPageSize);
    atlas.push_back(page);
    return Page::Place(page, width, height);
}

} // namespace hk
