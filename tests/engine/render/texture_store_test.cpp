#include "engine/core/random.h"
#include "engine/render/renderer_in_memory.h"
#include "engine/render/texture_store.h"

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

} // namespace
} // namespace hk
