/*
 * Uploads bitmaps to a texture store and checks where their slots land: room is reused once a slot
 * is released, a page is chosen by neighbour or by last use, and live areas stay apart. The last
 * test makes an OpenGL renderer of its own and compares the pixels it draws with those uploaded.
 */
#include "engine/core/random.h"
#include "engine/render/renderer_in_memory.h"
#include "engine/render/texture_store.h"

#include <SDL.h>

#include <array>
#include <vector>

namespace hk {
namespace {

class TextureStoreTest : public RendererInMemory {
protected:
    void SetUp() override
    {
        RendererInMemory::SetUp();
        // A failed ASSERT in the base leaves only the base's SetUp, so the outcome is checked
        // before the renderer is used.
        if (!HasFatalFailure()) {
            store.emplace(renderer);
        }
    }

    void TearDown() override
    {
        // The store works with the renderer, so it must go first; as a member it would otherwise
        // outlive it.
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

    // This was the only pointer to the slot, so its 100 px are free again and the 80 px bitmap
    // fits at their left end.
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
    // Makes room on the first page, so that the next bitmap goes to the second by choice and not
    // for want of space.
    full[0].reset();

    const auto next = Upload(200, 200);
    EXPECT_EQ(next->texture, onSecondPage->texture);
    const std::array neighbours{full[1]->texture};
    const auto besideItsNeighbour = store->Upload(Bitmap(200, 200), neighbours);
    EXPECT_EQ(besideItsNeighbour->texture, full[1]->texture);
}

TEST_F(TextureStoreTest, LiveSlotsNeverOverlap)
{
    // The fixed seed repeats the same steps on each run. With 45% of them giving a slot back, some
    // 200 are live at the end: about 1100 added, 900 dropped.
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
        // Comparing the new slot with the older ones is enough: each earlier pair was checked when
        // its later slot came.
        for (std::size_t i = 0; i + 1 < live.size(); ++i) {
            if (live[i]->texture == added.texture) {
                ASSERT_TRUE(live[i]->area.Intersection(added.area).IsEmpty()) << "at step " << step;
            }
        }
    }
}

TEST_F(TextureStoreTest, KeepsTheUploadOrderOnlyOnOpenGLAndDrawsWhatWasUploaded)
{
    // The renderer in memory draws without OpenGL: its textures are left alone.
    SDL_Texture* const soft = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 4, 4);
    EXPECT_FALSE(KeepUploadOrder(renderer, soft));
    SDL_DestroyTexture(soft);

    // The hint decides which driver the index -1 picks. It is reset once the renderer exists, so
    // that it does not steer later ones.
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
        // The last pixel, 14, gets 0x9A622A: no channel carries into the next and no two pixels
        // are alike, so a swapped channel or a shifted row shows.
        pixels[i] = 0xFF000000U | static_cast<Uint32>(i * 0x0B0703U);
    }
    ASSERT_EQ(SDL_UpdateTexture(texture, nullptr, pixels.data(), kWidth * sizeof(Uint32)), 0);
    const std::array<Uint32, 2> patch{0xFFFF0000U, 0xFF0000FFU};
    const SDL_Rect patchArea{3, 1, 2, 1};
    ASSERT_EQ(SDL_UpdateTexture(texture, &patchArea, patch.data(), sizeof(patch)), 0);
    // The patch covers columns 3 and 4 of row 1, which are indices 8 and 9 here.
    pixels[kWidth + 3] = patch[0];
    pixels[kWidth + 4] = patch[1];

    // Unblended, unfiltered and at one to one, the copy must give back the exact values.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    const SDL_Rect where{0, 0, kWidth, kHeight};
    ASSERT_EQ(SDL_RenderCopy(gl, texture, nullptr, &where), 0);
    std::vector<Uint32> drawn(pixels.size());
    ASSERT_EQ(SDL_RenderReadPixels(gl, &where, SDL_PIXELFORMAT_ARGB8888, drawn.data(), kWidth * sizeof(Uint32)), 0);
    EXPECT_EQ(drawn, pixels);
    // Destroying a renderer frees its textures too, so the texture goes before it.
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(gl);
    SDL_DestroyWindow(window);
}

} // namespace
} // namespace hk
