#include "engine/render/draw_list.h"

#include <gtest/gtest.h>

namespace hk {
namespace {

// Stand-ins: the list never looks inside a texture.
SDL_Texture* const kTree = reinterpret_cast<SDL_Texture*>(0x10);
SDL_Texture* const kCloud = reinterpret_cast<SDL_Texture*>(0x20);

struct Square {
    SDL_Texture* texture;
    bool blended;
    float left;
    float top;
};

void AddSquare(DrawList& list, const Square& square)
{
    constexpr float kSide = 10;
    const Vec2 corner(square.left, square.top);
    const std::array<Vertex, 4> quad{
        {{corner}, {corner + Vec2(kSide, 0)}, {corner + kSide}, {corner + Vec2(0, kSide)}}};
    list.Add(quad, square.texture, square.blended);
}

/// Each batch as its texture and the left edges of its squares, in the order they are drawn.
std::vector<std::pair<SDL_Texture*, std::vector<float>>> Drawn(DrawList& list)
{
    std::vector<std::pair<SDL_Texture*, std::vector<float>>> drawn;
    for (const DrawList::Batch& batch : list.Batches()) {
        auto& lefts = drawn.emplace_back(batch.texture, std::vector<float>()).second;
        for (std::size_t i = 0; i < batch.triangles.size(); i += 6) {
            lefts.push_back(batch.triangles[i].position.x);
        }
    }
    return drawn;
}

TEST(DrawListTest, MovesASquareBackOnlyPastWhatItDoesNotOverlap)
{
    using Drawing = std::vector<std::pair<SDL_Texture*, std::vector<float>>>;
    struct Case {
        const char* name;
        std::vector<Square> squares;
        Drawing expected;
    };
    const std::vector<Case> cases{
        {"apart",
         {{kTree, true, 0, 0}, {kCloud, true, 20, 0}, {kTree, true, 40, 0}},
         {{kTree, {0, 40}}, {kCloud, {20}}}},
        {"over the cloud",
         {{kTree, true, 0, 0}, {kCloud, true, 20, 0}, {kTree, true, 25, 5}},
         {{kTree, {0}}, {kCloud, {20}}, {kTree, {25}}}},
        {"touching the cloud",
         {{kTree, true, 0, 0}, {kCloud, true, 10, 0}, {kTree, true, 20, 0}},
         {{kTree, {0, 20}}, {kCloud, {10}}}},
        {"blended differently",
         {{kTree, true, 0, 0}, {kCloud, true, 20, 0}, {kTree, false, 40, 0}},
         {{kTree, {0}}, {kCloud, {20}}, {kTree, {40}}}},
        {"over a moved square",
         {{kTree, true, 0, 0},
          {kCloud, true, 20, 0},
          {kTree, true, 40, 0},
          {kCloud, true, 45, 5},
          {kTree, true, 50, 10}},
         {{kTree, {0, 40}}, {kCloud, {20, 45}}, {kTree, {50}}}},
        {"untextured",
         {{nullptr, false, 0, 0}, {kCloud, true, 20, 0}, {nullptr, false, 40, 0}},
         {{nullptr, {0, 40}}, {kCloud, {20}}}},
    };
    for (const Case& test : cases) {
        DrawList list;
        for (const Square& square : test.squares) {
            AddSquare(list, square);
        }
        EXPECT_EQ(Drawn(list), test.expected) << test.name;
    }
}

TEST(DrawListTest, StartsAfreshWhenCleared)
{
    DrawList list;
    AddSquare(list, {kTree, true, 0, 0});
    AddSquare(list, {kCloud, true, 0, 0});
    AddSquare(list, {kTree, true, 0, 0});
    ASSERT_EQ(list.Batches().size(), 3U);
    list.Clear();
    AddSquare(list, {kCloud, true, 0, 0});
    EXPECT_EQ(Drawn(list), (std::vector<std::pair<SDL_Texture*, std::vector<float>>>{{kCloud, {0}}}));
}

} // namespace
} // namespace hk
