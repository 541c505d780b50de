#include "engine/core/random.h"
#include "engine/render/renderer_in_memory.h"
#include "engine/render/texture_store.h"

#include <SDL.h>

#include <array>
#include <optional>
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
    // Two pages that one would hold.
    std::vector<std::shared_ptr<TextureSlot>> slots;
    for (int i = 0; i < 5; ++i) {
        slots.push_back(Upload(200, 200));
    }
    slots.erase(slots.begin() + 1, slots.begin() + 4);
    ASSERT_EQ(store->PageCount(), 2);
    SDL_Texture* const page = slots.front()->texture;
    EXPECT_EQ(store->SparestPage(), nullptr);
    EXPECT_FALSE(store->Vacate(page).has_value());
    EXPECT_EQ(slots.front()->texture, page);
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

TEST_F(TextureStoreOnOpenGL, MovesTheSparestPagesSlotsOntoTheOthersWithTheirPixelsAndGivesItBack)
{
    // Four of these fill a page: the first page keeps one, the second three.
    for (int i = 0; i < 7; ++i) {
        Hold(kSide, kSide);
    }
    SDL_Texture* const first = held[0].first->texture;
    SDL_Texture* const second = held[4].first->texture;
    ASSERT_EQ(held[3].first->texture, first);
    ASSERT_NE(second, first);
    EXPECT_EQ(store->SparestPage(), nullptr) << "less than a page of room";
    held.erase(held.begin() + 1, held.begin() + 4);
    ASSERT_EQ(store->PageCount(), 2);
    const long used = store->UsedPixels();

    ASSERT_EQ(store->SparestPage(), first);
    const TextureSlot* const moving = held[0].first.get();
    const PixelRect was = moving->area;
    const std::optional<std::vector<SlotMove>> moves = store->Vacate(first);
    ASSERT_TRUE(moves.has_value());
    ASSERT_EQ(moves->size(), 1U);
    EXPECT_EQ((*moves)[0].slot, moving);
    EXPECT_EQ((*moves)[0].texture, first);
    EXPECT_EQ((*moves)[0].area.x, was.x);
    EXPECT_EQ((*moves)[0].area.y, was.y);
    EXPECT_EQ(moving->texture, second);
    EXPECT_EQ(store->PageCount(), 1) << "the page goes with the last slot on it";
    EXPECT_EQ(store->UsedPixels(), used);
    ExpectEveryPixelKept();
    for (std::size_t i = 0; i < held.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            EXPECT_TRUE(held[i].first->area.Intersection(held[j].first->area).IsEmpty());
        }
    }
    // The room that the moved slot left is free, and what comes next goes on the page that is left.
    EXPECT_EQ(Hold(100, 50)->texture, second);
    ExpectEveryPixelKept();
}

TEST_F(TextureStoreOnOpenGL, MovesNothingUnlessEverySlotFits)
{
    // The first page: two shelves of tall slots and one of two lower ones. The second: shelves of short slots, and
    // room above them for one tall shelf.
    for (int i = 0; i < 4; ++i) {
        Hold(kSide, 220);
    }
    Hold(kSide, 60);
    Hold(kSide, 60);
    for (int i = 0; i < 36; ++i) {
        Hold(kSide, 16);
    }
    ASSERT_EQ(store->PageCount(), 2);
    SDL_Texture* const first = held[0].first->texture;
    SDL_Texture* const second = held.back().first->texture;
    ASSERT_EQ(held[5].first->texture, first);
    ASSERT_NE(second, first);
    held.erase(held.begin() + 1, held.begin() + 4);
    ASSERT_EQ(store->SparestPage(), first);

    // The tall slot would fit on the second page, but then the lower ones would not; nor would the short ones fit
    // on the first.
    std::vector<std::pair<SDL_Texture*, PixelRect>> before;
    for (const auto& [slot, bitmap] : held) {
        before.emplace_back(slot->texture, slot->area);
    }
    const long used = store->UsedPixels();
    EXPECT_FALSE(store->Vacate(first).has_value());
    EXPECT_FALSE(store->Vacate(second).has_value());
    for (std::size_t i = 0; i < held.size(); ++i) {
        EXPECT_EQ(held[i].first->texture, before[i].first);
        EXPECT_EQ(held[i].first->area.x, before[i].second.x);
        EXPECT_EQ(held[i].first->area.y, before[i].second.y);
    }
    EXPECT_EQ(store->UsedPixels(), used);
    EXPECT_EQ(store->PageCount(), 2);
    // Nor is the tall shelf that the trial began kept: this one fits above the short shelves only without it.
    EXPECT_EQ(Hold(kSide, 100)->texture, second);
    ExpectEveryPixelKept();
}

} // namespace
} // namespace hk
