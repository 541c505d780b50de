#include "engine/render/texture_store.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <fmt/format.h>

#include <algorithm>
#include <functional>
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

/// A texture filled in shelves from the top. Room that a slot gives back is used again, anywhere on its shelf.
struct TexturePage {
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
    /// Whether OpenGL keeps its pixels in the order they came in; only pages alike can be copied into one another.
    bool keptInOrder = false;
    std::vector<Shelf> shelves;
    /// The slots on it, and the pixels that they cover.
    std::vector<TextureSlot*> slots;
    long usedPixels = 0;

    TexturePage() = default;
    TexturePage(const TexturePage&) = delete;
    TexturePage& operator=(const TexturePage&) = delete;
    ~TexturePage() { SDL_DestroyTexture(texture); }

    std::optional<PixelRect> FindRoom(int wantedWidth, int wantedHeight)
    {
        const int shelfHeight = std::min(height, (wantedHeight + kShelfStep - 1) / kShelfStep * kShelfStep);
        for (const Shelf& shelf : shelves) {
            const bool fits = shelf.height >= shelfHeight && shelf.height <= shelfHeight * 3 / 2;
            if (const std::optional<int> x = fits ? shelf.FindGap(wantedWidth, width) : std::nullopt) {
                return PixelRect{*x, shelf.y, wantedWidth, wantedHeight};
            }
        }
        // A shelf that has emptied is cut again to the height wanted, so that pictures of other heights can have its
        // room; the emptied shelves at the top are room for a new one.
        while (!shelves.empty() && shelves.back().used.empty()) {
            shelves.pop_back();
        }
        Shelf* emptied = nullptr;
        for (Shelf& shelf : shelves) {
            if (shelf.used.empty() && shelf.height >= shelfHeight && (!emptied || shelf.height < emptied->height)) {
                emptied = &shelf;
            }
        }
        if (emptied) {
            const Shelf rest{.y = emptied->y + shelfHeight, .height = emptied->height - shelfHeight};
            emptied->height = shelfHeight;
            const int y = emptied->y;
            if (rest.height > 0) {
                shelves.insert(std::ranges::find(shelves, y, &Shelf::y) + 1, rest);
            }
            return PixelRect{0, y, wantedWidth, wantedHeight};
        }
        const int top = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
        if (top + shelfHeight > height) {
            return std::nullopt;
        }
        shelves.push_back({.y = top, .height = shelfHeight});
        return PixelRect{0, top, wantedWidth, wantedHeight};
    }

    Shelf& ShelfAt(int y) { return *std::ranges::find(shelves, y, &Shelf::y); }

    /// Takes room for a slot this large, if there is any.
    std::optional<PixelRect> Take(int wantedWidth, int wantedHeight)
    {
        const std::optional<PixelRect> area = FindRoom(wantedWidth, wantedHeight);
        if (area) {
            std::vector<std::pair<int, int>>& used = ShelfAt(area->y).used;
            used.insert(std::ranges::lower_bound(used, std::pair(area->x, 0)), {area->x, wantedWidth});
            usedPixels += static_cast<long>(wantedWidth) * wantedHeight;
        }
        return area;
    }

    void GiveBack(const PixelRect& area)
    {
        std::erase_if(ShelfAt(area.y).used, [&](const std::pair<int, int>& held) { return held.first == area.x; });
        usedPixels -= static_cast<long>(area.width) * area.height;
    }

    void Adopt(TextureSlot* slot, const std::shared_ptr<TexturePage>& self, const PixelRect& area)
    {
        slot->texture = texture;
        slot->textureWidth = width;
        slot->textureHeight = height;
        slot->area = area;
        slot->page = self;
        slots.push_back(slot);
    }

    void Release(TextureSlot* slot)
    {
        GiveBack(slot->area);
        std::erase(slots, slot);
    }

    static std::shared_ptr<TextureSlot> Place(const std::shared_ptr<TexturePage>& page, int width, int height)
    {
        const std::optional<PixelRect> area = page->Take(width, height);
        if (!area) {
            return nullptr;
        }
        std::shared_ptr<TextureSlot> slot(new TextureSlot, [](TextureSlot* held) {
            // The page may go with the slot's pointer to it: it is let go last.
            const std::shared_ptr<TexturePage> page = std::move(held->page);
            page->Release(held);
            delete held;
        });
        page->Adopt(slot.get(), page, *area);
        return slot;
    }
};

std::shared_ptr<TextureSlot> TextureStore::Upload(const Bitmap& bitmap, std::span<SDL_Texture* const> neighbours)
{
    std::shared_ptr<TextureSlot> slot = Reserve(bitmap.width, bitmap.height, neighbours);
    const SDL_Rect area{slot->area.x, slot->area.y, bitmap.width, bitmap.height};
    SDL_UpdateTexture(slot->texture, &area, bitmap.pixels.data(), bitmap.width * static_cast<int>(sizeof(Uint32)));
    return slot;
}

std::shared_ptr<TexturePage> TextureStore::NewPage(int width, int height)
{
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) {
        throw std::runtime_error(fmt::format("cannot make a {}x{} texture: {}", width, height, SDL_GetError()));
    }
    auto page = std::make_shared<TexturePage>();
    page->texture = texture;
    page->width = width;
    page->height = height;
    page->keptInOrder = KeepUploadOrder(renderer, texture);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return page;
}

std::vector<std::shared_ptr<TexturePage>> TextureStore::LivePages()
{
    std::erase_if(atlas, [](const std::weak_ptr<TexturePage>& page) { return page.expired(); });
    std::vector<std::shared_ptr<TexturePage>> pages;
    pages.reserve(atlas.size());
    for (const std::weak_ptr<TexturePage>& page : atlas) {
        pages.push_back(page.lock());
    }
    return pages;
}

std::shared_ptr<TextureSlot> TextureStore::Reserve(int width, int height, std::span<SDL_Texture* const> neighbours)
{
    if (std::max(width, height) > kLargestShared) {
        return TexturePage::Place(NewPage(width, height), width, height);
    }
    std::vector<std::shared_ptr<TexturePage>> pages = LivePages();
    const auto rank = [&](const std::shared_ptr<TexturePage>& page) {
        const auto neighbour = std::ranges::find(neighbours, page->texture);
        if (neighbour != neighbours.end()) {
            return neighbour - neighbours.begin();
        }
        return std::ssize(neighbours) + (page == lastPage.lock() ? 0 : 1);
    };
    std::ranges::stable_sort(pages, {}, rank);
    for (const std::shared_ptr<TexturePage>& page : pages) {
        if (std::shared_ptr<TextureSlot> slot = TexturePage::Place(page, width, height)) {
            lastPage = page;
            return slot;
        }
    }
    const std::shared_ptr<TexturePage> page = NewPage(kPageSize, kPageSize);
    atlas.push_back(page);
    lastPage = page;
    return TexturePage::Place(page, width, height);
}

int TextureStore::PageCount()
{
    return static_cast<int>(LivePages().size());
}

long TextureStore::UsedPixels()
{
    long used = 0;
    for (const std::shared_ptr<TexturePage>& page : LivePages()) {
        used += page->usedPixels;
    }
    return used;
}

namespace {

using CopyImageSubData = void (*)(GLuint, GLenum, GLint, GLint, GLint, GLint, GLuint, GLenum, GLint, GLint, GLint,
                                  GLint, GLsizei, GLsizei, GLsizei);

/// The renderer's OpenGL name for a texture; its context is current afterwards. Zero where it has none.
GLuint NameOf(SDL_Texture* texture)
{
    using GetIntegerv = void (*)(GLenum, GLint*);
    float across = 0;
    float down = 0;
    if (SDL_GL_BindTexture(texture, &across, &down) != 0) {
        return 0;
    }
    GLint name = 0;
    if (const auto get = reinterpret_cast<GetIntegerv>(SDL_GL_GetProcAddress("glGetIntegerv"))) {
        get(GL_TEXTURE_BINDING_2D, &name);
    }
    SDL_GL_UnbindTexture(texture);
    return static_cast<GLuint>(name);
}

} // namespace

bool TextureStore::CanCopy()
{
    if (!copies) {
        SDL_RendererInfo info{};
        copies = SDL_GetRendererInfo(renderer, &info) == 0 && info.name != nullptr &&
                 std::string_view(info.name) == "opengl";
        if (*copies) {
            // Asked with the renderer's context current, which binding one of its textures makes it.
            SDL_Texture* probe = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
            copies = probe && NameOf(probe) != 0 && SDL_GL_ExtensionSupported("GL_ARB_copy_image") == SDL_TRUE &&
                     SDL_GL_GetProcAddress("glCopyImageSubData") != nullptr;
            SDL_DestroyTexture(probe);
        }
    }
    return *copies;
}

std::vector<SlotMove> TextureStore::Gather(std::span<TextureSlot* const> drawn, long budget)
{
    std::vector<std::shared_ptr<TexturePage>> pages = LivePages();
    // The pixels that the frame drew from each page, once for each slot however often it was drawn.
    std::vector<long> drawnPixels(pages.size());
    std::vector<std::vector<TextureSlot*>> drawnSlots(pages.size());
    for (TextureSlot* slot : drawn) {
        const auto page = std::ranges::find(pages, slot->page);
        const std::size_t index = page - pages.begin();
        if (page == pages.end() || std::ranges::find(drawnSlots[index], slot) != drawnSlots[index].end()) {
            continue;
        }
        drawnSlots[index].push_back(slot);
        drawnPixels[index] += static_cast<long>(slot->area.width) * slot->area.height;
    }
    std::vector<std::size_t> order;
    long total = 0;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (drawnPixels[i] > 0) {
            order.push_back(i);
            total += drawnPixels[i];
        }
    }
    // Shelves leave some of a page unused: on fewer pages than this, they would not fit.
    constexpr long kPageRoom = static_cast<long>(kPageSize) * kPageSize * 3 / 4;
    if (std::ssize(order) <= std::max(1L, (total + kPageRoom - 1) / kPageRoom) || !CanCopy()) {
        return {};
    }
    // The pages with the most drawn on them keep it and take the rest; where as much is drawn from two, the emptier
    // comes first, since it has the room.
    std::ranges::stable_sort(order, std::greater{},
                             [&](std::size_t i) { return std::pair(drawnPixels[i], -pages[i]->usedPixels); });
    const auto homeCount = static_cast<std::size_t>(std::max(1L, (total + kPageRoom - 1) / kPageRoom));
    const bool inOrder = pages[order.front()]->keptInOrder;
    std::vector<std::shared_ptr<TexturePage>> homes;
    std::vector<TextureSlot*> strays;
    for (std::size_t rank = 0; rank < order.size(); ++rank) {
        const std::shared_ptr<TexturePage>& page = pages[order[rank]];
        if (page->keptInOrder != inOrder) {
            continue;
        }
        if (rank < homeCount) {
            homes.push_back(page);
        }
    }
    // From the page with the fewest drawn on it, so that it is the first to have none; the tallest first, as shelves
    // are taken best.
    for (std::size_t rank = order.size(); rank-- > homeCount;) {
        std::vector<TextureSlot*>& onPage = drawnSlots[order[rank]];
        if (pages[order[rank]]->keptInOrder == inOrder) {
            std::ranges::stable_sort(onPage, std::greater{}, [](const TextureSlot* slot) { return slot->area.height; });
            strays.insert(strays.end(), onPage.begin(), onPage.end());
        }
    }
    std::vector<SlotMove> moves = Move(strays, homes, budget);
    std::erase_if(strays, [&](const TextureSlot* slot) {
        return std::ranges::find(moves, slot, &SlotMove::slot) != moves.end();
    });
    if (strays.empty()) {
        return moves;
    }
    // Where the homes are full, what they hold that the frame did not draw makes room on the other pages, the fullest
    // first: about as much as is left to come.
    long wanted = 0;
    for (const TextureSlot* slot : strays) {
        wanted += static_cast<long>(slot->area.width) * slot->area.height;
    }
    // Not what has just moved there: each slot moves once at most, so that where it was is where it was drawn from.
    std::vector<TextureSlot*> drawnInOrder(drawn.begin(), drawn.end());
    std::ranges::sort(drawnInOrder);
    std::vector<TextureSlot*> idle;
    for (const std::shared_ptr<TexturePage>& home : homes) {
        for (TextureSlot* slot : home->slots) {
            if (!std::ranges::binary_search(drawnInOrder, slot)) {
                idle.push_back(slot);
            }
        }
    }
    std::ranges::stable_sort(idle, std::greater{}, [](const TextureSlot* slot) { return slot->area.height; });
    std::vector<std::shared_ptr<TexturePage>> aside;
    for (const std::shared_ptr<TexturePage>& page : pages) {
        if (page->keptInOrder == inOrder && std::ranges::find(homes, page) == homes.end()) {
            aside.push_back(page);
        }
    }
    std::ranges::stable_sort(aside, std::greater{}, &TexturePage::usedPixels);
    long room = std::min(budget, wanted * 3 / 2);
    const long roomBefore = room;
    std::vector<SlotMove> madeRoom = Move(idle, aside, room);
    budget -= roomBefore - room;
    std::vector<SlotMove> more = Move(strays, homes, budget);
    moves.insert(moves.end(), madeRoom.begin(), madeRoom.end());
    moves.insert(moves.end(), more.begin(), more.end());
    return moves;
}

std::vector<SlotMove> TextureStore::Move(std::span<TextureSlot* const> slots,
                                         std::span<const std::shared_ptr<TexturePage>> onto, long& budget)
{
    std::vector<std::pair<TextureSlot*, std::pair<std::shared_ptr<TexturePage>, PixelRect>>> room;
    for (TextureSlot* slot : slots) {
        const long pixels = static_cast<long>(slot->area.width) * slot->area.height;
        if (pixels > budget) {
            continue;
        }
        for (const std::shared_ptr<TexturePage>& page : onto) {
            if (page == slot->page) {
                continue;
            }
            if (const std::optional<PixelRect> area = page->Take(slot->area.width, slot->area.height)) {
                room.push_back({slot, {page, *area}});
                budget -= pixels;
                break;
            }
        }
    }
    if (room.empty()) {
        return {};
    }

    using GetError = GLenum (*)();
    const auto copy = reinterpret_cast<CopyImageSubData>(SDL_GL_GetProcAddress("glCopyImageSubData"));
    const auto getError = reinterpret_cast<GetError>(SDL_GL_GetProcAddress("glGetError"));
    bool copied = copy && getError;
    // What an earlier call left is not this copy's; a lost context may report an error on every call.
    for (int i = 0; copied && i < 8 && getError() != GL_NO_ERROR; ++i) {
    }
    for (std::size_t i = 0; copied && i < room.size(); ++i) {
        const auto& [slot, to] = room[i];
        const GLuint source = NameOf(slot->texture);
        const GLuint target = NameOf(to.first->texture);
        copied = source != 0 && target != 0;
        if (copied) {
            copy(source, GL_TEXTURE_2D, 0, slot->area.x, slot->area.y, 0, target, GL_TEXTURE_2D, 0, to.second.x,
                 to.second.y, 0, slot->area.width, slot->area.height, 1);
        }
    }
    // The renderer's context is current, since the textures were just bound.
    copied = copied && getError() == GL_NO_ERROR;
    if (!copied) {
        for (const auto& [slot, to] : room) {
            to.first->GiveBack(to.second);
        }
        return {};
    }

    std::vector<SlotMove> moves;
    moves.reserve(room.size());
    for (auto& [slot, to] : room) {
        moves.push_back({slot, slot->texture, slot->area});
        // The page that it leaves may go with it: it is let go once the slot is on the other.
        const std::shared_ptr<TexturePage> was = slot->page;
        was->Release(slot);
        to.first->Adopt(slot, to.first, to.second);
    }
    return moves;
}

} // namespace hk
