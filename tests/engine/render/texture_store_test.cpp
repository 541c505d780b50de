#include "engine/core/random.h"
#include "engine/render/renderer_in_memory.h"
#include "engine/render/texture_store.h"

#include <SDL.h>

#include <array>
#include <optional>
#include <tuple>
#include <vector>

namespace hk {
namespace {

class TextureStoreTest : public RendererInMemory {
protected:
    void SetUp() override
    {
        RendererInMemory::SetUp();
        if (!HasFatalFailure()) {
            store.emplace(renderer);
        }
    }

    void TearDown() override
    {
        store.reset();
        RendererInMemory::TearDown();
    }

    std::shared_ptr<TextureSlot> Upload(int width, int height) { return store->Upload(Bitmap(width, height)); }

    std::optional<TextureStore> store;
};

TEST_F(TextureStoreTest, ReusesTheRoomThatASlotGivesBack)
{
    const auto first = Upload(100, 20);
    auto second = Upload(100, 20);
    const auto third = Upload(100, 20);
    EXPECT_EQ(second->texture, first->texture);
    EXPECT_EQ(second->area.y, first->area.y);
    const int gap = second->area.x;

    second.reset();
    const auto narrower = Upload(80, 20);
    EXPECT_EQ(narrower->area.x, gap);
    EXPECT_EQ(narrower->area.y, first->area.y);
    // What is left of the gap is too narrow for this one.
    const auto wider = Upload(30, 20);
    EXPECT_GE(wider->area.x, third->area.Right());
}

TEST_F(TextureStoreTest, PutsABitmapOnItsNeighboursPageElseOnThePageThatTookTheLastOne)
{
    std::vector<std::shared_ptr<TextureSlot>> full;
    for (int i = 0; i < 4; ++i) {
        full.push_back(Upload(200, 200));
    }
    const auto onSecondPage = Upload(200, 200);
    ASSERT_NE(onSecondPage->texture, full[0]->texture);
    full[0].reset();

    const auto next = Upload(200, 200);
    EXPECT_EQ(next->texture, onSecondPage->texture);
    const std::array neighbours{full[1]->texture};
    const auto besideItsNeighbour = store->Upload(Bitmap(200, 200), neighbours);
    EXPECT_EQ(besideItsNeighbour->texture, full[1]->texture);
}

TEST_F(TextureStoreTest, AShelfThatHasEmptiedTakesPicturesOfAnotherHeight)
{
    // Eight shelves of 64 fill a page, two slots wide.
    std::vector<std::shared_ptr<TextureSlot>> slots;
    for (int i = 0; i < 16; ++i) {
        slots.push_back(Upload(200, 64));
    }
    SDL_Texture* const page = slots.front()->texture;
    ASSERT_EQ(store->PageCount(), 1);
    const int emptiedAt = slots[6]->area.y;
    slots.erase(slots.begin() + 6, slots.begin() + 8);

    // Too low for a shelf of 64 that holds anything, these take half of the emptied one, and the next the other half.
    const std::array low{Upload(220, 20), Upload(220, 20)};
    const auto next = Upload(220, 32);
    for (const auto& slot : low) {
        EXPECT_EQ(slot->texture, page);
        EXPECT_EQ(slot->area.y, emptiedAt);
    }
    EXPECT_EQ(next->texture, page);
    EXPECT_EQ(next->area.y, emptiedAt + 32);
    EXPECT_EQ(store->PageCount(), 1);
    // Emptied shelves at the top are room for any shelf.
    slots.erase(slots.end() - 4, slots.end());
    EXPECT_EQ(Upload(100, 128)->texture, page);
    EXPECT_EQ(store->PageCount(), 1);
}

TEST_F(TextureStoreTest, LiveSlotsNeverOverlap)
{
    Random dice(7);
    std::vector<std::shared_ptr<TextureSlot>> live;
    for (int step = 0; step < 2000; ++step) {
        if (!live.empty() && dice.Float(0, 1) < 0.45F) {
            live.erase(live.begin() + dice.Int(0, static_cast<int>(live.size())));
            continue;
        }
        live.push_back(Upload(dice.Int(1, 201), dice.Int(1, 121)));
        const TextureSlot& added = *live.back();
        ASSERT_LE(added.area.Right(), added.textureWidth);
        ASSERT_LE(added.area.Bottom(), added.textureHeight);
        for (std::size_t i = 0; i + 1 < live.size(); ++i) {
            if (live[i]->texture == added.texture) {
                ASSERT_TRUE(live[i]->area.Intersection(added.area).IsEmpty()) << "at step " << step;
            }
        }
    }
}

TEST_F(TextureStoreTest, MovesNothingWhereTheRendererCannotCopyPages)
{
    // One slot on each of two pages, drawn together.
    std::vector<std::shared_ptr<TextureSlot>> slots;
    for (int i = 0; i < 5; ++i) {
        slots.push_back(Upload(200, 200));
    }
    const std::array drawn{slots.front().get(), slots.back().get()};
    ASSERT_NE(drawn[0]->texture, drawn[1]->texture);
    SDL_Texture* const page = drawn[0]->texture;
    EXPECT_TRUE(store->Gather(drawn, 1 << 20).empty());
    EXPECT_EQ(drawn[0]->texture, page);
    EXPECT_EQ(store->PageCount(), 2);
}

TEST_F(TextureStoreTest, KeepsTheUploadOrderOnlyOnOpenGLAndDrawsWhatWasUploaded)
{
    // The renderer in memory draws without OpenGL: its textures are left alone.
    SDL_Texture* const soft = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 4, 4);
    EXPECT_FALSE(KeepUploadOrder(renderer, soft));
    SDL_DestroyTexture(soft);

    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_Window* const window = SDL_CreateWindow("", 0, 0, 8, 8, SDL_WINDOW_OPENGL);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    SDL_Renderer* const gl = SDL_CreateRenderer(window, -1, 0);
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
    ASSERT_NE(gl, nullptr) << SDL_GetError();
    // An odd size, whose rows do not fill whole words of four pixels.
    constexpr int kWidth = 5;
    constexpr int kHeight = 3;
    SDL_Texture* const texture =
        SDL_CreateTexture(gl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kWidth, kHeight);
    ASSERT_NE(texture, nullptr) << SDL_GetError();
    EXPECT_TRUE(KeepUploadOrder(gl, texture));
    Uint32 format = 0;
    int width = 0;
    int height = 0;
    ASSERT_EQ(SDL_QueryTexture(texture, &format, nullptr, &width, &height), 0);
    EXPECT_EQ(format, SDL_PIXELFORMAT_ARGB8888);
    EXPECT_EQ(width, kWidth);
    EXPECT_EQ(height, kHeight);

    // A colour in each channel, and a second upload over part of the first.
    std::vector<Uint32> pixels(kWidth * kHeight);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        pixels[i] = 0xFF000000U | static_cast<Uint32>(i * 0x0B0703U);
    }
    ASSERT_EQ(SDL_UpdateTexture(texture, nullptr, pixels.data(), kWidth * sizeof(Uint32)), 0);
    const std::array<Uint32, 2> patch{0xFFFF0000U, 0xFF0000FFU};
    const SDL_Rect patchArea{3, 1, 2, 1};
    ASSERT_EQ(SDL_UpdateTexture(texture, &patchArea, patch.data(), sizeof(patch)), 0);
    pixels[kWidth + 3] = patch[0];
    pixels[kWidth + 4] = patch[1];

    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    const SDL_Rect where{0, 0, kWidth, kHeight};
    ASSERT_EQ(SDL_RenderCopy(gl, texture, nullptr, &where), 0);
    std::vector<Uint32> drawn(pixels.size());
    ASSERT_EQ(SDL_RenderReadPixels(gl, &where, SDL_PIXELFORMAT_ARGB8888, drawn.data(), kWidth * sizeof(Uint32)), 0);
    EXPECT_EQ(drawn, pixels);
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(gl);
    SDL_DestroyWindow(window);
}

/// A store on an OpenGL renderer, whose pages can be copied into one another.
class TextureStoreOnOpenGL : public RendererOnOpenGL {
protected:
    static constexpr int kSide = 200;

    void SetUp() override
    {
        RendererOnOpenGL::SetUp();
        if (!HasFatalFailure()) {
            store.emplace(renderer);
        }
    }

    void TearDown() override
    {
        held.clear();
        store.reset();
        RendererOnOpenGL::TearDown();
    }

    /// A bitmap of pixels that differ from each other and from every other bitmap's.
    static Bitmap Pattern(int width, int height, std::uint32_t seed)
    {
        Bitmap bitmap(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                bitmap.At(x, y) =
                    Bitmap::kAlphaMask |
                    ((seed * 0x9E3779B1U + static_cast<std::uint32_t>(x * 7919 + y * 104729)) & 0xFFFFFFU);
            }
        }
        return bitmap;
    }

    /// Keeps a slot, with the pixels uploaded into it.
    TextureSlot* Hold(int width, int height)
    {
        Bitmap bitmap = Pattern(width, height, static_cast<std::uint32_t>(held.size()) + 1);
        held.emplace_back(store->Upload(bitmap), std::move(bitmap));
        return held.back().first.get();
    }

    std::vector<std::uint32_t> Read(const TextureSlot& slot)
    {
        return RendererOnOpenGL::Read(slot.texture, {slot.area.x, slot.area.y, slot.area.width, slot.area.height});
    }

    void ExpectEveryPixelKept()
    {
        for (const auto& [slot, bitmap] : held) {
            EXPECT_EQ(Read(*slot), bitmap.pixels) << "at " << slot->area.x << "," << slot->area.y;
        }
    }

    std::optional<TextureStore> store;
    std::vector<std::pair<std::shared_ptr<TextureSlot>, Bitmap>> held;
};

/// Where each held slot is, to tell what moved.
std::vector<std::tuple<SDL_Texture*, int, int>>
Places(const std::vector<std::pair<std::shared_ptr<TextureSlot>, Bitmap>>& held)
{
    std::vector<std::tuple<SDL_Texture*, int, int>> places;
    for (const auto& [slot, bitmap] : held) {
        places.emplace_back(slot->texture, slot->area.x, slot->area.y);
    }
    return places;
}

TEST_F(TextureStoreOnOpenGL, GathersWhatIsDrawnTogetherOntoOnePageWithItsPixels)
{
    // Four of these fill a page. Two full pages; one slot of each is drawn, with room for both on either page only
    // once some of what is not drawn has gone aside.
    for (int i = 0; i < 8; ++i) {
        Hold(kSide, kSide);
    }
    SDL_Texture* const first = held[0].first->texture;
    SDL_Texture* const second = held[4].first->texture;
    ASSERT_NE(first, second);
    // A third page that nothing drawn is on, with room for one more.
    for (int i = 0; i < 3; ++i) {
        Hold(kSide, kSide);
    }
    SDL_Texture* const third = held[8].first->texture;
    ASSERT_NE(third, second);
    ASSERT_EQ(store->PageCount(), 3);
    const long used = store->UsedPixels();
    const std::array drawn{held[1].first.get(), held[5].first.get()};

    // Both pages are full: what the one that takes the other's drawn slot holds that was not drawn goes aside, as
    // little as makes room, onto the page that can take it.
    const std::vector<SlotMove> moves = store->Gather(drawn, 1 << 20);
    EXPECT_EQ(drawn[0]->texture, drawn[1]->texture);
    ASSERT_EQ(moves.size(), 2U);
    const auto aside = std::ranges::find_if(
        moves, [&](const SlotMove& move) { return move.slot != drawn[0] && move.slot != drawn[1]; });
    ASSERT_NE(aside, moves.end());
    EXPECT_EQ(aside->slot->texture, third);
    EXPECT_EQ(aside->texture, drawn[0]->texture);
    const auto gathered = Places(held);
    EXPECT_TRUE(store->Gather(drawn, 1 << 20).empty()) << "they are on as few pages as they fill";
    EXPECT_EQ(Places(held), gathered);
    EXPECT_EQ(store->UsedPixels(), used);
    ExpectEveryPixelKept();
    for (std::size_t i = 0; i < held.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (held[i].first->texture == held[j].first->texture) {
                EXPECT_TRUE(held[i].first->area.Intersection(held[j].first->area).IsEmpty()) << i << " and " << j;
            }
        }
    }
}

TEST_F(TextureStoreOnOpenGL, MovesNoMoreThanItsBudgetAndNothingThatIsNotOnTheAtlas)
{
    // Drawn: a slot on each of two pages with room, and a picture too large to share a page.
    for (int i = 0; i < 5; ++i) {
        Hold(kSide, kSide);
    }
    Hold(240, 240);
    const std::array drawn{held[0].first.get(), held[4].first.get(), held[5].first.get()};
    ASSERT_NE(drawn[0]->texture, drawn[1]->texture);
    SDL_Texture* const own = drawn[2]->texture;
    const auto before = Places(held);

    EXPECT_TRUE(store->Gather(drawn, kSide * kSide - 1).empty()) << "over the budget";
    EXPECT_EQ(Places(held), before);
    // Two drawn on the first page, one on the second: with room on the first, the second's moves there.
    held.erase(held.begin() + 1, held.begin() + 3);
    const std::array stillDrawn{held[0].first.get(), held[1].first.get(), held[2].first.get(), held[3].first.get()};
    SDL_Texture* const kept = stillDrawn[0]->texture;
    ASSERT_EQ(stillDrawn[1]->texture, kept);
    const std::vector<SlotMove> moves = store->Gather(stillDrawn, kSide * kSide);
    ASSERT_EQ(moves.size(), 1U);
    EXPECT_EQ(moves[0].slot, stillDrawn[2]);
    EXPECT_EQ(stillDrawn[2]->texture, kept);
    EXPECT_EQ(stillDrawn[3]->texture, own);
    EXPECT_EQ(store->PageCount(), 1) << "the page goes with the last slot on it";
    ExpectEveryPixelKept();
}

} // namespace
} // namespace hk
