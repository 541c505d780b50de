#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/raster_cache.h"
#include "engine/render/renderer_in_memory.h"
#include "engine/render/screen_painter.h"
#include "engine/stage.h"

#include <SDL.h>

#include <algorithm>
#include <string_view>
#include <thread>
#include <vector>

namespace hk {
namespace {

using namespace std::chrono_literals;

/// A small square picture, a disc large enough to be cut into pieces, and a screen drawn into memory.
class ExpectedPictures : public Stage {
protected:
    static constexpr Vec2 kScreen{64, 64};

    void SetUp() override
    {
        Boot({{"art/square.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">
  <g id="square"><rect width="10" height="10" fill="#c04020"/><rect x="2" y="2" width="3" height="5"/></g></svg>)"},
              {"art/disc.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 300 300">
  <g id="disc"><circle cx="150" cy="150" r="140" fill="#3070c0"/></g></svg>)"}});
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

/// Where a corner of one piece of a picture lies on the side of another, turned, the two need not fill the same
/// pixels along it: every corner of a piece must be a corner of each triangle that it touches, under a mask too.
TEST_F(ExpectedPictures, ATurnedPictureCutIntoPiecesHasNoCornerInsideAnEdge)
{
    const Vec2 screen{400, 400};
    const float perUnit = screen.y / (2 * CameraView{}.size);
    const Picture disc = Picture::Part("art/disc.svg", "disc", {});
    const std::vector<Vec2> box{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (const bool masked : {false, true}) {
        std::vector<Vertex> triangles;
        for (int frame = 0; frame < 200 && triangles.empty(); ++frame) {
            cache->BeginFrame(1, false);
            list.Clear(screen);
            ScreenPainter painter(*cache, list, screen);
            painter.SetView(CameraView{});
            if (masked) {
                painter.PushClip(box, Affine::From({4, 0}, 7, Vec2(2.3F, 3.7F)), true);
            }
            painter.Draw(disc, Affine::From({}, 20, Vec2(1 / perUnit)), Color{});
            for (const DrawList::Batch& batch : list.Batches()) {
                triangles.insert(triangles.end(), batch.triangles.begin(), batch.triangles.end());
            }
            std::this_thread::sleep_for(10ms);
        }
        ASSERT_GT(triangles.size(), 6U * 4) << "the disc is drawn in more than a few pieces";
        // A triangle turned the other way round would fold back over its neighbours and blend their pixels twice.
        std::vector<float> areas;
        for (std::size_t i = 0; i < triangles.size(); i += 3) {
            const Vec2 a = triangles[i].position;
            const Vec2 b = triangles[i + 1].position;
            const Vec2 c = triangles[i + 2].position;
            areas.push_back(((b.x - a.x) * (c.y - a.y)) - ((b.y - a.y) * (c.x - a.x)));
        }
        const auto [least, most] = std::ranges::minmax(areas);
        EXPECT_TRUE(least > -1e-3F || most < 1e-3F) << least << " " << most;
        for (const Vertex& corner : triangles) {
            const Vec2 p = corner.position;
            for (std::size_t i = 0; i < triangles.size(); i += 3) {
                for (std::size_t j = 0; j < 3; ++j) {
                    const Vec2 a = triangles[i + j].position;
                    const Vec2 b = triangles[i + ((j + 1) % 3)].position;
                    const float along = glm::dot(p - a, b - a) / glm::dot(b - a, b - a);
                    const float off = glm::length(a + ((b - a) * along) - p);
                    ASSERT_FALSE(a != b && along > 1e-3F && along < 1 - 1e-3F && off < 1e-2F)
                        << p.x << "," << p.y << " lies inside the edge from " << a.x << "," << a.y << " to " << b.x
                        << "," << b.y << (masked ? " under a mask" : "");
                }
            }
        }
    }
}

} // namespace
} // namespace hk
