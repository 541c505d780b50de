#include "engine/render/texture_store.h"

#include "engine/render/window_error.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <string_view>

namespace hk {
namespace {

constexpr int kPageSize = 512;
constexpr int kLargestShared = 224;
constexpr int kShelfStep = 16;

} // namespace

bool KeepUploadOrder(SDL_Renderer* renderer, SDL_Texture* texture)
{
    using GetError = GLenum (*)();
    using TexImage2D = void (*)(GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum, const void*);
    using GetTexLevelParameteriv = void (*)(GLenum, GLint, GLenum, GLint*);
    // OpenGL ES, which SDL falls back on where it cannot have OpenGL, takes neither these formats nor the queries.
    SDL_RendererInfo info{};
    Uint32 format = 0;
    int width = 0;
    int height = 0;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || info.name == nullptr || std::string_view(info.name) != "opengl" ||
        SDL_QueryTexture(texture, &format, nullptr, &width, &height) != 0 || format != SDL_PIXELFORMAT_ARGB8888) {
        return false;
    }
    // The renderer's own context is current once the texture is bound, so that its functions can be looked up.
    float across = 0;
    float down = 0;
    if (SDL_GL_BindTexture(texture, &across, &down) != 0) {
        return false;
    }
    const auto getError = reinterpret_cast<GetError>(SDL_GL_GetProcAddress("glGetError"));
    const auto texImage2D = reinterpret_cast<TexImage2D>(SDL_GL_GetProcAddress("glTexImage2D"));
    const auto parameter = reinterpret_cast<GetTexLevelParameteriv>(SDL_GL_GetProcAddress("glGetTexLevelParameteriv"));
    const auto get = [&](GLenum name) {
        GLint value = 0;
        parameter(GL_TEXTURE_2D, 0, name, &value);
        return value;
    };
    const auto clearErrors = [&] {
        // A lost context may report an error on every call.
        for (int i = 0; i < 8 && getError() != GL_NO_ERROR; ++i) {
        }
    };
    bool kept = false;
    // Where OpenGL is older than 2.0, SDL makes its textures rectangles, or pads them to powers of two, and the
    // coordinates it gives back show it: those are left as they are. So is anything that is not the texture as SDL
    // made it, its own size in its sized format.
    if (across == 1 && down == 1 && getError && texImage2D && parameter) {
        clearErrors();
        if (get(GL_TEXTURE_WIDTH) == width && get(GL_TEXTURE_HEIGHT) == height &&
            get(GL_TEXTURE_INTERNAL_FORMAT) == GL_RGBA8) {
            // The same pixels as SDL uploads, in an unsized format: OpenGL is free to store them as they come.
            texImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, nullptr);
            kept = getError() == GL_NO_ERROR;
            // Left to choose, a driver may store fewer bits a channel.
            for (const GLenum channel :
                 {GL_TEXTURE_RED_SIZE, GL_TEXTURE_GREEN_SIZE, GL_TEXTURE_BLUE_SIZE, GL_TEXTURE_ALPHA_SIZE}) {
                kept = kept && get(channel) >= 8;
            }
            if (!kept) {
                texImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, nullptr);
            }
            clearErrors();
        }
    }
    SDL_GL_UnbindTexture(texture);
    return kept;
}

SDL_Texture* MakeTexture(SDL_Renderer* renderer, int width, int height)
{
    SDL_Texture* const texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (texture) {
        KeepUploadOrder(renderer, texture);
    }
    return texture;
}

/// A texture filled in shelves from the top. Room that a slot gives back is used again, anywhere on its shelf.
struct TextureStore::Page {
    struct Shelf {
        int y = 0;
        int height = 0;
        /// The left edges and widths of the slots in use, from left to right.
        std::vector<std::pair<int, int>> used;

        /// Where a slot this wide would go, if it fits.
        std::optional<int> FindGap(int wantedWidth, int pageWidth) const
        {
            int left = 0;
            for (const auto& [x, width] : used) {
                if (x - left >= wantedWidth) {
                    return left;
                }
                left = x + width;
            }
            return pageWidth - left >= wantedWidth ? std::optional(left) : std::nullopt;
        }
    };

    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    std::vector<Shelf> shelves;

    ~Page() { SDL_DestroyTexture(texture); }

    std::optional<PixelRect> FindRoom(int wantedWidth, int wantedHeight)
    {
        const int shelfHeight = std::min(height, (wantedHeight + kShelfStep - 1) / kShelfStep * kShelfStep);
        for (const Shelf& shelf : shelves) {
            const bool fits = shelf.height >= shelfHeight && shelf.height <= shelfHeight * 3 / 2;
            if (const std::optional<int> x = fits ? shelf.FindGap(wantedWidth, width) : std::nullopt) {
                return PixelRect{*x, shelf.y, wantedWidth, wantedHeight};
            }
        }
        const int top = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
        if (top + shelfHeight > height) {
            return std::nullopt;
        }
        shelves.push_back({.y = top, .height = shelfHeight});
        return PixelRect{0, top, wantedWidth, wantedHeight};
    }

    Shelf& ShelfAt(int y) { return *std::ranges::find(shelves, y, &Shelf::y); }

    static std::shared_ptr<TextureSlot> Place(const std::shared_ptr<Page>& page, int width, int height)
    {
        const std::optional<PixelRect> area = page->FindRoom(width, height);
        if (!area) {
            return nullptr;
        }
        std::vector<std::pair<int, int>>& used = page->ShelfAt(area->y).used;
        used.insert(std::ranges::lower_bound(used, std::pair(area->x, 0)), {area->x, width});
        return {new TextureSlot{page->texture, page->width, page->height, *area}, [page](TextureSlot* slot) {
                    std::erase_if(page->ShelfAt(slot->area.y).used,
                                  [slot](const std::pair<int, int>& held) { return held.first == slot->area.x; });
                    delete slot;
                }};
    }
};

std::shared_ptr<TextureSlot> TextureStore::Upload(const Bitmap& bitmap, std::span<SDL_Texture* const> neighbours)
{
    std::shared_ptr<TextureSlot> slot = Reserve(bitmap.width, bitmap.height, neighbours);
    const SDL_Rect area{slot->area.x, slot->area.y, bitmap.width, bitmap.height};
    SDL_UpdateTexture(slot->texture, &area, bitmap.pixels.data(), bitmap.width * static_cast<int>(sizeof(Uint32)));
    return slot;
}

std::shared_ptr<TextureStore::Page> TextureStore::NewPage(int width, int height)
{
    SDL_Texture* texture = MakeTexture(renderer, width, height);
    if (!texture) {
        throw WindowError(fmt::format("cannot make a {}x{} texture: {}", width, height, SDL_GetError()));
    }
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    auto page = std::make_shared<Page>();
    page->texture = texture;
    page->width = width;
    page->height = height;
    return page;
}

std::shared_ptr<TextureSlot> TextureStore::Reserve(int width, int height, std::span<SDL_Texture* const> neighbours)
{
    if (std::max(width, height) > kLargestShared) {
        return Page::Place(NewPage(width, height), width, height);
    }
    std::erase_if(atlas, [](const std::weak_ptr<Page>& page) { return page.expired(); });
    std::vector<std::shared_ptr<Page>> pages;
    for (const std::weak_ptr<Page>& page : atlas) {
        pages.push_back(page.lock());
    }
    const auto rank = [&](const std::shared_ptr<Page>& page) {
        const auto neighbour = std::ranges::find(neighbours, page->texture);
        if (neighbour != neighbours.end()) {
            return neighbour - neighbours.begin();
        }
        return std::ssize(neighbours) + (page == lastPage.lock() ? 0 : 1);
    };
    std::ranges::stable_sort(pages, {}, rank);
    for (const std::shared_ptr<Page>& page : pages) {
        if (std::shared_ptr<TextureSlot> slot = Page::Place(page, width, height)) {
            lastPage = page;
            return slot;
        }
    }
    const std::shared_ptr<Page> page = NewPage(kPageSize, kPageSize);
    atlas.push_back(page);
    lastPage = page;
    return Page::Place(page, width, height);
}

} // namespace hk
