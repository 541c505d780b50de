#include "engine/render/raster_cache.h"
#include "engine/render/renderer_in_memory.h"

#include <map>
#include <optional>
#include <set>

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

TEST_F(RendererOnOpenGL, AtlasPagesLeftMostlyEmptyAreGivenBackWithThePicturesStillHeldMoved)
{
    // A budget that the large picture alone is over, so that small pictures long out of use go.
    constexpr float kUnitDensity = 0.25F;
    RasterCache cache(renderer);
    const auto large = std::make_shared<Noise>();
    std::vector<std::shared_ptr<Swatch>> swatches;
    for (std::uint32_t i = 0; i < 7; ++i) {
        swatches.push_back(std::make_shared<Swatch>(i + 1));
    }
    const auto frame = [&](const std::vector<int>& drawn) {
        cache.BeginFrame(kUnitDensity, false);
        cache.Find(*large, kUnitDensity);
        for (const int i : drawn) {
            cache.Find(*swatches[i], kUnitDensity);
        }
        cache.AwaitMissing(1min);
    };
    // What a picture's pieces draw from their textures, and which textures those are.
    const auto texels = [&](int i) {
        cache.BeginFrame(kUnitDensity, true);
        const Raster* raster = cache.Find(*swatches[i], kUnitDensity);
        std::vector<std::uint32_t> all;
        std::set<SDL_Texture*> textures;
        for (const Raster::Piece& piece : raster ? raster->pieces : std::vector<Raster::Piece>{}) {
            int width = 0;
            int height = 0;
            SDL_QueryTexture(piece.texture, nullptr, nullptr, &width, &height);
            const Vec2 low = glm::min(piece.uv.min, piece.uv.max) * Vec2(width, height);
            const Vec2 high = glm::max(piece.uv.min, piece.uv.max) * Vec2(width, height);
            const std::vector<std::uint32_t> drawn =
                Read(piece.texture, {static_cast<int>(low.x), static_cast<int>(low.y), static_cast<int>(high.x - low.x),
                                     static_cast<int>(high.y - low.y)});
            all.insert(all.end(), drawn.begin(), drawn.end());
            textures.insert(piece.texture);
        }
        return std::pair(all, textures);
    };

    // Four fill a page; which four is up to the order that the workers finish in.
    frame({0, 1, 2, 3, 4, 5, 6});
    std::map<SDL_Texture*, std::vector<int>> pages;
    for (int i = 0; i < 7; ++i) {
        const auto textures = texels(i).second;
        ASSERT_EQ(textures.size(), 1U);
        pages[*textures.begin()].push_back(i);
    }
    ASSERT_EQ(pages.size(), 2U);
    auto full = pages.begin();
    auto other = std::next(full);
    if (full->second.size() < other->second.size()) {
        std::swap(full, other);
    }
    // One picture on the full page is still drawn, with those on the other.
    const int kept = full->second.front();
    std::vector<int> drawn = other->second;
    drawn.push_back(kept);
    const std::vector<std::uint32_t> keptTexels = texels(kept).first;
    const std::vector<std::uint32_t> besideTexels = texels(drawn.front()).first;
    ASSERT_FALSE(keptTexels.empty());

    // While the others are held, nothing moves.
    for (int i = 0; i < 300; ++i) {
        frame(drawn);
    }
    EXPECT_EQ(*texels(kept).second.begin(), full->first);
    // Once they have gone, the one still drawn moves to the other page, with its pixels, and the full page goes.
    for (int i = 0; i < 400; ++i) {
        frame(drawn);
    }
    const auto [moved, movedTo] = texels(kept);
    EXPECT_EQ(*movedTo.begin(), other->first);
    EXPECT_EQ(moved, keptTexels);
    EXPECT_EQ(texels(drawn.front()).first, besideTexels);
}

} // namespace
} // namespace hk
