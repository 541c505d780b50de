#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/raster_cache.h"
#include "engine/render/renderer_in_memory.h"
#include "engine/render/screen_painter.h"
#include "engine/stage.h"

#include <SDL.h>

#include <string_view>
#include <thread>

namespace hk {
namespace {

using namespace std::chrono_literals;

/// A small square picture, and a screen drawn into memory.
class ExpectedPictures : public Stage {
protected:
    static constexpr Vec2 kScreen{64, 64};

    void SetUp() override
    {
        Boot({{"art/square.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">
  <g id="square"><rect width="10" height="10" fill="#c04020"/><rect x="2" y="2" width="3" height="5"/></g></svg>)"}});
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window = SDL_CreateWindow("", 0, 0, 64, 64, 0);
        renderer = SDL_CreateRenderer(window, SoftwareDriver(), SDL_RENDERER_SOFTWARE);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
        cache.emplace(renderer);
    }

    void TearDown() override
    {
        cache.reset();
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        Stage::TearDown();
    }

    /// Frames that only ask for the square, this many screens to the right of the middle of the screen, with time
    /// for the workers between them (far more than a square this small takes, even on a busy machine). Tells whether
    /// anything was put on the screen.
    bool ExpectFrames(float screens, bool exact = false)
    {
        bool drewAnything = false;
        for (int frame = 0; frame < 60; ++frame) {
            cache->BeginFrame(1, exact);
            list.Clear(kScreen);
            ScreenPainter painter(*cache, list, kScreen);
            painter.SetView(CameraView{});
            painter.Expect(Square(), Placed(screens));
            drewAnything = drewAnything || !list.Batches().empty();
            std::this_thread::sleep_for(10ms);
        }
        return drewAnything;
    }

    /// Whether a frame that draws the square finds it there without waiting.
    bool IsReady()
    {
        cache->BeginFrame(1, false);
        const bool found = cache->Find(*Square().Source(), 1) != nullptr;
        return found && cache->MissingCount() == 0;
    }

    static Picture Square() { return Picture::Part("art/square.svg", "square", {}); }

    /// One px of the picture to one pixel of the screen, `screens` screen widths to the right of its middle.
    static Affine Placed(float screens)
    {
        const float perUnit = kScreen.y / (2 * CameraView{}.size);
        return {{1 / perUnit, 0}, {0, 1 / perUnit}, {screens * kScreen.x / perUnit, 0}};
    }

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::optional<RasterCache> cache;
    DrawList list;
};

/// On the screen, or within the look-ahead of two screens, a picture is painted ahead; farther off it waits until it
/// comes near.
constexpr struct {
    float screens;
    bool ready;
} kNearAndFar[] = {{0, true}, {1.5F, true}, {3.5F, false}};

TEST_F(ExpectedPictures, APictureExpectedNearTheScreenIsPaintedAheadAndNothingIsDrawn)
{
    for (const auto& [screens, ready] : kNearAndFar) {
        SCOPED_TRACE(screens);
        cache.emplace(renderer);
        EXPECT_FALSE(ExpectFrames(screens));
        EXPECT_EQ(IsReady(), ready);
    }
}

TEST_F(ExpectedPictures, WhatANodeWouldDrawOnceSwitchedOnIsPaintedAheadFromOnePass)
{
    // Asked for once, invisible as it is while off, it is painted and kept.
    for (const auto& [screens, ready] : kNearAndFar) {
        SCOPED_TRACE(screens);
        cache.emplace(renderer);
        cache->BeginFrame(1, false);
        list.Clear(kScreen);
        ScreenPainter painter(*cache, list, kScreen);
        painter.SetView(CameraView{});
        painter.PaintAheadFor(100);
        painter.Draw(Square(), Placed(screens), kWhite.WithAlpha(0));
        painter.DrawStretched({}, {{0, 0}, {10, 10}}, Placed(screens), kWhite, {});
        painter.PaintAheadFor(0);
        EXPECT_TRUE(list.Batches().empty());
        for (int frame = 0; frame < 60; ++frame) {
            cache->BeginFrame(1, false);
            std::this_thread::sleep_for(10ms);
        }
        EXPECT_EQ(IsReady(), ready);
    }
}

TEST_F(ExpectedPictures, NothingIsPaintedAheadInAFrameThatMustBeExact)
{
    EXPECT_FALSE(ExpectFrames(0, /*exact=*/true));
    EXPECT_FALSE(IsReady());
}

} // namespace
} // namespace hk
