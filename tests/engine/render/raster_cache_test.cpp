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

} // namespace
} // namespace hk
