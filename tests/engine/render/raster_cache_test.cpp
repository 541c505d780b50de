#include "engine/render/draw_list.h"
#include "engine/render/raster_cache.h"
#include "engine/render/renderer_in_memory.h"

#include <map>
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

/// A small picture, all of it in one atlas slot at a density of a quarter, whose pixels differ from each other and from
/// other swatches'.
class Swatch : public PictureSource {
public:
    explicit Swatch(std::uint32_t seed) : seed(seed) {}
    Rect Bounds() const override { return {{0, 0}, {720, 720}}; }
    void Paint(Bitmap& bitmap) const override
    {
        for (int y = 0; y < bitmap.height; ++y) {
            for (int x = 0; x < bitmap.width; ++x) {
                bitmap.At(x, y) =
                    Bitmap::kAlphaMask |
                    ((seed * 0x9E3779B1U + static_cast<std::uint32_t>(x * 7919 + y * 104729)) & 0xFFFFFFU);
            }
        }
    }

private:
    std::uint32_t seed;
};

TEST_F(RendererOnOpenGL, PicturesDrawnTogetherGatherOnOnePageWithTheirPixelsAndShareABatch)
{
    constexpr float kUnitDensity = 0.25F;
    RasterCache cache(renderer);
    std::vector<std::shared_ptr<Swatch>> swatches;
    for (std::uint32_t i = 0; i < 7; ++i) {
        swatches.push_back(std::make_shared<Swatch>(i + 1));
    }
    // What a picture's piece draws from its texture, and which texture that is.
    const auto texels = [&](int i) {
        cache.BeginFrame(kUnitDensity, true);
        const Raster* raster = cache.Find(*swatches[i], kUnitDensity);
        EXPECT_TRUE(raster && raster->pieces.size() == 1U);
        const Raster::Piece& piece = raster->pieces.front();
        const Vec2 low = glm::min(piece.uv.min, piece.uv.max) * Vec2(512);
        const Vec2 high = glm::max(piece.uv.min, piece.uv.max) * Vec2(512);
        return std::pair(Read(piece.texture, {static_cast<int>(low.x), static_cast<int>(low.y),
                                              static_cast<int>(high.x - low.x), static_cast<int>(high.y - low.y)}),
                         piece.texture);
    };
    // Four fill a page; which four is up to the order that the workers finish in.
    cache.BeginFrame(kUnitDensity, false);
    for (const auto& swatch : swatches) {
        cache.Find(*swatch, kUnitDensity);
    }
    cache.AwaitMissing(1min);
    std::map<SDL_Texture*, std::vector<int>> pages;
    std::vector<std::vector<std::uint32_t>> before;
    for (int i = 0; i < 7; ++i) {
        auto [pixels, texture] = texels(i);
        pages[texture].push_back(i);
        before.push_back(std::move(pixels));
    }
    ASSERT_EQ(pages.size(), 2U);
    const std::vector<int>& one = pages.begin()->second;
    const std::vector<int>& other = std::next(pages.begin())->second;
    // Two of each page, drawn in turn, each over the one before.
    const std::vector<int> drawn{one[0], other[0], one[1], other[1]};
    DrawList list;
    const auto frame = [&] {
        cache.BeginFrame(kUnitDensity, false);
        list.Clear();
        float left = 0;
        for (const int i : drawn) {
            const Raster::Piece& piece = cache.Find(*swatches[i], kUnitDensity)->pieces.front();
            const std::array<Vertex, 4> quad{{{Vec2(left, 0), {}, piece.uv.min},
                                              {Vec2(left + 100, 0), {}, Vec2(piece.uv.max.x, piece.uv.min.y)},
                                              {Vec2(left + 100, 100), {}, piece.uv.max},
                                              {Vec2(left, 100), {}, Vec2(piece.uv.min.x, piece.uv.max.y)}}};
            list.Add(quad, piece.texture, true);
            left += 50;
        }
        return list.Batches().size();
    };
    EXPECT_EQ(frame(), drawn.size());
    for (int i = 0; i < 40; ++i) {
        frame();
    }
    EXPECT_EQ(frame(), 1U);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(texels(i).first, before[i]) << "swatch " << i;
    }
}

} // namespace
} // namespace hk
