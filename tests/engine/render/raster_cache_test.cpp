#include "engine/render/raster_cache.h"
#include "engine/render/renderer_in_memory.h"

#include <optional>

namespace hk {
namespace {

using namespace std::chrono_literals;

/// A large picture with no plain areas, so that all of it goes into textures.
class Noise : public PictureSource {
public:
    Rect Bounds() const override { return {{0, 0}, {8000, 2000}}; }
    void Paint(Bitmap& bitmap) const override
    {
        for (int y = 0; y < bitmap.height; ++y) {
            for (int x = 0; x < bitmap.width; ++x) {
                bitmap.At(x, y) = Bitmap::kAlphaMask | static_cast<std::uint32_t>(x * 7 + y * 13) * 0x010101U;
            }
        }
    }
};

/// A picture of one pixel, quick to paint.
class Dot : public PictureSource {
public:
    Rect Bounds() const override { return {{0, 0}, {1, 1}}; }
    void Paint(Bitmap& /*bitmap*/) const override {}
};

/// A cache on a renderer in memory, with a budget far smaller than one of its pictures at this size.
class RasterCacheTest : public RendererInMemory {
protected:
    static constexpr float kUnitDensity = 0.25F;

    void SetUp() override
    {
        RendererInMemory::SetUp();
        if (!HasFatalFailure()) {
            cache.emplace(renderer);
        }
    }

    void TearDown() override
    {
        cache.reset();
        RendererInMemory::TearDown();
    }

    /// Runs a frame that draws these pictures, waiting until they are there.
    void Frame(std::initializer_list<const PictureSource*> pictures)
    {
        cache->BeginFrame(kUnitDensity, false);
        for (const PictureSource* picture : pictures) {
            cache->Find(*picture, kUnitDensity);
        }
        cache->AwaitMissing(1min);
    }

    /// Frames that draw nothing, long enough for the workers to finish what they were given.
    void IdleFrames(int count)
    {
        for (int i = 0; i < count; ++i) {
            cache->BeginFrame(kUnitDensity, false);
            std::this_thread::sleep_for(10ms);
        }
    }

    /// Whether a frame that draws the picture at this density has it there without waiting.
    bool IsReady(const PictureSource& picture, float density = kUnitDensity)
    {
        cache->BeginFrame(kUnitDensity, false);
        const bool found = cache->Find(picture, density) != nullptr;
        return found && cache->MissingCount() == 0;
    }

    bool IsHeld(const PictureSource& picture)
    {
        cache->BeginFrame(kUnitDensity, true);
        return cache->Find(picture, kUnitDensity) != nullptr;
    }

    std::optional<RasterCache> cache;
    std::shared_ptr<Noise> lastWorld = std::make_shared<Noise>();
    std::shared_ptr<Noise> nextWorld = std::make_shared<Noise>();
};

TEST_F(RasterCacheTest, ALargePictureGivesWayToTheNextOnceItIsNoLongerDrawn)
{
    Frame({lastWorld.get()});
    Frame({lastWorld.get()});
    Frame({});
    Frame({nextWorld.get()});
    EXPECT_FALSE(IsHeld(*lastWorld));
    EXPECT_TRUE(IsHeld(*nextWorld));
}

TEST_F(RasterCacheTest, KeepsWhatWasDrawnInTheLastFrameEvenOverBudget)
{
    Frame({lastWorld.get()});
    Frame({lastWorld.get()});
    Frame({nextWorld.get()});
    Frame({lastWorld.get(), nextWorld.get()});
    EXPECT_TRUE(IsHeld(*lastWorld));
    EXPECT_TRUE(IsHeld(*nextWorld));
}

TEST_F(RasterCacheTest, APictureKeptReadyIsThereTheFirstTimeItIsDrawn)
{
    EXPECT_FALSE(IsReady(*nextWorld));
    const auto farOff = std::make_shared<Noise>();
    cache->PaintAhead(*lastWorld, 0, 100, RasterCache::Pace::Behind);
    cache->PaintAhead(*farOff, 0, 100, RasterCache::Pace::Behind);
    IdleFrames(50);
    EXPECT_TRUE(IsReady(*lastWorld));
    // First drawn far smaller than it was painted, it is shown reduced while its own size comes, not waited for.
    EXPECT_TRUE(IsReady(*farOff, kUnitDensity / 3));
}

TEST_F(RasterCacheTest, APictureKeptReadyStaysOverBudgetUntilItsTimeIsUp)
{
    Frame({lastWorld.get()});
    cache->PaintAhead(*nextWorld, 0, 60, RasterCache::Pace::Behind);
    IdleFrames(40);
    // The last world is still drawn, and both are over the budget.
    Frame({lastWorld.get()});
    EXPECT_TRUE(IsHeld(*nextWorld));
    IdleFrames(30);
    Frame({lastWorld.get()});
    EXPECT_FALSE(IsHeld(*nextWorld));
}

TEST_F(RasterCacheTest, APictureKeptReadyButFirstDrawnLargerIsWaitedForAndNeverShownEnlarged)
{
    constexpr float kWanted = 3 * kUnitDensity;
    // Its painting ahead is done when it is first drawn, or still under way.
    for (const int framesAhead : {50, 0}) {
        SCOPED_TRACE(framesAhead);
        cache.emplace(renderer);
        IdleFrames(1);
        cache->PaintAhead(*nextWorld, 0, 100, RasterCache::Pace::Behind);
        IdleFrames(framesAhead);
        EXPECT_FALSE(IsReady(*nextWorld, kWanted));
        cache->AwaitMissing(1min);
        for (int frame = 0; frame < 3; ++frame) {
            cache->BeginFrame(kUnitDensity, false);
            const Raster* shown = cache->Find(*nextWorld, kWanted);
            if (cache->MissingCount() == 0) {
                ASSERT_NE(shown, nullptr);
                EXPECT_GE(shown->density, kWanted / 1.2F) << "frame " << frame;
            }
            cache->AwaitMissing(1min);
        }
        EXPECT_TRUE(IsReady(*nextWorld, kWanted));
    }
}

TEST_F(RasterCacheTest, KeepsWhatIsDueOnTheNextScreenOverBudgetUntilItIsShown)
{
    // The next screen is painted while the screen before it is still up: what that one draws meanwhile must not
    // take its room, however long it stays up.
    Frame({nextWorld.get()});
    Frame({nextWorld.get()});
    cache->PaintAhead(*nextWorld, 1, RasterCache::kUntilNewScreen, RasterCache::Pace::Soon);
    for (int frame = 0; frame < 20; ++frame) {
        Frame({lastWorld.get()});
    }
    EXPECT_TRUE(IsHeld(*nextWorld));
    EXPECT_TRUE(IsHeld(*lastWorld));
    // Once a new screen is shown, it goes as anything idle does.
    cache->NewScreen();
    for (int frame = 0; frame < 20; ++frame) {
        Frame({lastWorld.get()});
    }
    EXPECT_FALSE(IsHeld(*nextWorld));
}

TEST_F(RasterCacheTest, WhatAScreenDrewAskedForAheadIsWhatItDrawsNextTime)
{
    // A new screen notes the pictures it draws, and the density of each, and asks for them before it is shown again,
    // maybe on a screen of another size: what those give must be what its drawing then takes, or it would wait for
    // them once more.
    const auto small = std::make_shared<Noise>();
    struct Case {
        float scale;
        float resized;
    };
    for (const auto& [scale, resized] : {Case{1, 1}, Case{0.6F, 1}, Case{1.7F, 2}, Case{3.1F, 0.5F}}) {
        SCOPED_TRACE(testing::Message() << "drawn at " << scale << ", screen resized by " << resized);
        const float drawnAt = kUnitDensity * scale;
        cache->BeginFrame(kUnitDensity, false);
        cache->NoteDrawn(true);
        EXPECT_EQ(cache->Find(*small, drawnAt), nullptr);
        const auto waited = cache->Noted();
        ASSERT_EQ(waited.size(), 1U);
        EXPECT_EQ(waited.front().first.get(), small.get());
        cache->AwaitMissing(1min);
        // One that is there is noted at the density of the raster that draws it; with noting off, nothing is.
        cache->NoteDrawn(true);
        cache->BeginFrame(kUnitDensity, false);
        const Raster* there = cache->Find(*small, drawnAt);
        ASSERT_NE(there, nullptr);
        ASSERT_EQ(cache->Noted().size(), 1U);
        EXPECT_FLOAT_EQ(cache->Noted().front().second * kUnitDensity, there->density);
        cache->NoteDrawn(false);
        cache->Find(*small, drawnAt);
        EXPECT_TRUE(cache->Noted().empty());

        cache.emplace(renderer);
        const float unitDensity = kUnitDensity * resized;
        cache->BeginFrame(unitDensity, false);
        cache->PaintAhead(*waited.front().first, waited.front().second, RasterCache::kUntilNewScreen,
                          RasterCache::Pace::Soon);
        // Drawn while it is still being painted, it is waited for, and not asked for at another size.
        cache->BeginFrame(unitDensity, false);
        cache->Find(*small, drawnAt * resized);
        cache->AwaitMissing(1min);
        cache->BeginFrame(unitDensity, false);
        const Raster* raster = cache->Find(*small, drawnAt * resized);
        ASSERT_NE(raster, nullptr);
        EXPECT_FLOAT_EQ(raster->density, waited.front().second * unitDensity);
        EXPECT_EQ(cache->MissingCount(), 0);
        cache.emplace(renderer);
    }
}

TEST_F(RasterCacheTest, FindsEachPictureItsOwnRasterHoweverManyComeAfterIt)
{
    // Thousands of pictures, each of them new, none painted yet: none may be given the raster of one before it.
    Frame({lastWorld.get()});
    cache->BeginFrame(kUnitDensity, false);
    const Raster* first = cache->Find(*lastWorld, kUnitDensity);
    ASSERT_NE(first, nullptr);
    constexpr int kLater = 10'000;
    std::vector<std::shared_ptr<Dot>> later(kLater);
    int given = 0;
    for (std::shared_ptr<Dot>& picture : later) {
        picture = std::make_shared<Dot>();
        given += cache->Find(*picture, kUnitDensity) != nullptr ? 1 : 0;
    }
    EXPECT_EQ(given, 0);
    EXPECT_EQ(cache->Find(*lastWorld, kUnitDensity), first);
}

} // namespace
} // namespace hk
