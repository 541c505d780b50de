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
  <g id="disc"><circle cx="150" cy="150" r="140" fill="#3070c0"/></g></svg>)"},
              // Red at the top right and blue at the bottom, as a whole picture and as a part with its pivot near
              // its bottom left; the picture is cut to its box, and the green outside it is never shown.
              {"art/flag.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-9 -11 18 22">
  <rect x="1" y="-11" width="8" height="7" fill="#ff0000"/>
  <rect x="-9" y="5" width="18" height="6" fill="#0000ff"/><rect x="-40" y="-40" width="30" height="80" fill="#00ff00"/></svg>)"},
              {"art/flags.svg", R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">
  <g id="flag" transform="translate(40 40)"><rect x="6" y="-20" width="8" height="7" fill="#ff0000"/><rect x="-4" y="-4" width="18" height="6" fill="#0000ff"/>
  </g></svg>)svg"}});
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

/// What a frame draws, and how many pictures it missed.
struct Drawn {
    std::vector<Vertex> triangles;
    int missing = 0;
    /// Of every pixel of the screen, premultiplied ARGB.
    std::vector<Uint32> pixels;

    /// Each triangle has at most one side that is neither level nor upright: the diagonal of its rectangle.
    bool IsRectangles() const
    {
        for (std::size_t i = 0; i < triangles.size(); i += 3) {
            int slanted = 0;
            for (std::size_t j = 0; j < 3; ++j) {
                const Vec2 from = triangles[i + j].position;
                const Vec2 to = triangles[i + ((j + 1) % 3)].position;
                slanted += from.x != to.x && from.y != to.y ? 1 : 0;
            }
            if (slanted > 1) {
                return false;
            }
        }
        return !triangles.empty();
    }

    std::vector<Vec2> Corners() const
    {
        std::vector<Vec2> corners;
        for (const Vertex& corner : triangles) {
            corners.push_back(corner.position);
        }
        return corners;
    }

    /// Where one channel lies, on average: 16 for red, 8 for green, 0 for blue.
    Vec2 CentreOf(int shift) const
    {
        Vec2 sum{};
        float weight = 0;
        std::size_t at = 0;
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                const auto strength = static_cast<float>((pixels[at++] >> shift) & 0xFFU);
                sum += Vec2(x, y) * strength;
                weight += strength;
            }
        }
        return weight > 0 ? sum / weight : Vec2(-1);
    }
};

/// A particle of a few pixels, turned, is drawn as a plain rectangle, the same on the screen, once the picture is
/// painted at about its turn; until then it is drawn turned as any picture is, and nothing waits for it.
TEST_F(ExpectedPictures, ASmallTurnedParticleIsDrawnUnturnedOnceItsTurnIsPainted)
{
    const float perUnit = kScreen.y / (2 * CameraView{}.size);
    const auto frame = [&](Picture picture, const Affine& toWorld, bool particle, bool exact = false) {
        cache->BeginFrame(1, exact);
        list.Clear(kScreen);
        ScreenPainter painter(*cache, list, kScreen);
        painter.SetView(CameraView{});
        if (particle) {
            painter.DrawParticle(picture, toWorld, kWhite);
        } else {
            painter.Draw(picture, toWorld, kWhite);
        }
        Drawn drawn{.missing = cache->MissingCount()};
        for (const DrawList::Batch& batch : list.Batches()) {
            drawn.triangles.insert(drawn.triangles.end(), batch.triangles.begin(), batch.triangles.end());
        }
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(renderer);
        list.Submit(renderer);
        drawn.pixels.resize(64 * 64);
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, drawn.pixels.data(), 64 * sizeof(Uint32));
        return drawn;
    };
    // The centres of the red and the blue, in px around the pivot.
    const struct {
        Picture picture;
        float degrees;
        Vec2 mirror;
        Vec2 red;
        Vec2 blue;
    } kCases[] = {
        {Picture::Find("flag"), 30, Vec2(1), {5, 7.5F}, {0, -8}},
        {Picture::Find("flag"), -140, Vec2(-1, 1), {5, 7.5F}, {0, -8}},
        {Picture::Part("art/flags.svg", "flag", {}), 65, Vec2(1), {10, 16.5F}, {5, 1}},
        {Picture::Part("art/flags.svg", "flag", {}), -20, Vec2(1, -1), {10, 16.5F}, {5, 1}},
    };
    const Affine view{{perUnit, 0}, {0, -perUnit}, kScreen / 2.0F};
    for (const auto& [picture, degrees, mirror, red, blue] : kCases) {
        SCOPED_TRACE(testing::Message() << degrees << " degrees, mirrored " << mirror.x << "," << mirror.y);
        cache.emplace(renderer);
        const Affine toWorld = Affine::From({0.5F / perUnit, -0.25F / perUnit}, degrees, mirror / perUnit);
        Drawn turned;
        for (int tries = 0; tries < 100 && (turned.triangles.empty() || turned.missing > 0); ++tries) {
            turned = frame(picture, toWorld, false);
            std::this_thread::sleep_for(10ms);
        }
        ASSERT_FALSE(turned.IsRectangles());

        const Drawn first = frame(picture, toWorld, true);
        EXPECT_EQ(first.missing, 0);
        EXPECT_EQ(first.Corners(), turned.Corners());
        Drawn unturned = first;
        for (int tries = 0; tries < 100 && !unturned.IsRectangles(); ++tries) {
            std::this_thread::sleep_for(10ms);
            unturned = frame(picture, toWorld, true);
        }
        ASSERT_TRUE(unturned.IsRectangles());
        EXPECT_EQ(unturned.missing, 0);
        // A pixel's centre is half a pixel from its corner. The renderer in memory puts a rectangle's sides on whole
        // pixels, and the turn is rounded, so each colour lands within a pixel or so of where it belongs; turned the
        // wrong way, unmirrored or about another pivot, it would land several pixels away.
        for (const auto& [shift, centre] : {std::pair(16, red), std::pair(0, blue)}) {
            const Vec2 wanted = (view * toWorld).Apply(centre) - 0.5F;
            EXPECT_LT(glm::distance(unturned.CentreOf(shift), wanted), 1.5F) << "channel " << shift;
        }
        EXPECT_LT(unturned.CentreOf(8).x, 0) << "what lies outside the box is shown";
    }

    // A frame that must be exact, such as a capture, waits for the turn as for any picture.
    const Picture flag = Picture::Find("flag");
    const Affine toWorld = Affine::From({}, 30, Vec2(1 / perUnit));
    cache.emplace(renderer);
    for (int tries = 0; tries < 100 && frame(flag, toWorld, false).missing > 0; ++tries) {
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_EQ(frame(flag, toWorld, true, /*exact=*/true).missing, 1);
    cache->AwaitMissing(1min);
    const Drawn exact = frame(flag, toWorld, true, /*exact=*/true);
    EXPECT_EQ(exact.missing, 0);
    EXPECT_TRUE(exact.IsRectangles());
}

} // namespace
} // namespace hk
