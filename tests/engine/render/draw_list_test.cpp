#include "engine/render/draw_list.h"
#include "engine/render/renderer_in_memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <tuple>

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
        // A texture that is drawn blended anyway draws its few opaque pixels blended too.
        {"blended differently",
         {{kTree, true, 0, 0}, {kCloud, true, 20, 0}, {kTree, false, 40, 0}},
         {{kTree, {0, 40}}, {kCloud, {20}}}},
        {"over a moved square",
         {{kTree, true, 0, 0},
          {kCloud, true, 20, 0},
          {kTree, true, 40, 0},
          {kCloud, true, 45, 5},
          {kTree, true, 50, 10}},
         {{kTree, {0, 40}}, {kCloud, {20, 45}}, {kTree, {50}}}},
        // The clouds' batch spans the square, but neither cloud reaches it.
        {"between two clouds",
         {{kTree, true, 0, 0}, {kCloud, true, 20, 0}, {kCloud, true, 100, 0}, {kTree, true, 60, 0}},
         {{kTree, {0, 60}}, {kCloud, {20, 100}}}},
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

TEST(DrawListTest, KeepsTheOrderOfEveryTwoSquaresThatOverlap)
{
    // Crowds of squares from a few textures, such as a wall of bubbles: however far the squares are moved back, two
    // that share a pixel are drawn in the order they were added, and every square is drawn once.
    constexpr int kSquares = 300;
    const std::array<SDL_Texture*, 3> textures{kTree, kCloud, nullptr};
    for (unsigned seed = 1; seed <= 20; ++seed) {
        std::mt19937 random(seed);
        std::uniform_int_distribution<int> place(0, 200);
        std::vector<Square> squares;
        std::map<std::pair<float, float>, int> added;
        while (squares.size() < kSquares) {
            const Square square{textures[random() % textures.size()], random() % 4 != 0,
                                static_cast<float>(place(random)), static_cast<float>(place(random))};
            if (added.emplace(std::pair(square.left, square.top), static_cast<int>(squares.size())).second) {
                squares.push_back(square);
            }
        }
        DrawList list;
        for (const Square& square : squares) {
            AddSquare(list, square);
        }
        std::vector<int> drawnAt(kSquares, -1);
        int next = 0;
        for (const DrawList::Batch& batch : list.Batches()) {
            for (std::size_t i = 0; i < batch.triangles.size(); i += 6) {
                const int square = added.at({batch.triangles[i].position.x, batch.triangles[i].position.y});
                ASSERT_EQ(drawnAt[square], -1) << "seed " << seed;
                ASSERT_EQ(batch.texture, squares[square].texture) << "seed " << seed;
                drawnAt[square] = next++;
            }
        }
        ASSERT_EQ(next, kSquares) << "seed " << seed;
        for (int a = 0; a < kSquares; ++a) {
            for (int b = a + 1; b < kSquares; ++b) {
                const bool overlap =
                    std::abs(squares[a].left - squares[b].left) < 10 && std::abs(squares[a].top - squares[b].top) < 10;
                EXPECT_FALSE(overlap && drawnAt[a] > drawnAt[b]) << "seed " << seed << ", squares " << a << ", " << b;
            }
        }
    }
}

TEST(DrawListTest, StartsAfreshWhenCleared)
{
    DrawList list;
    AddSquare(list, {kTree, true, 0, 0});
    AddSquare(list, {kCloud, true, 0, 0});
    AddSquare(list, {kTree, true, 0, 0});
    ASSERT_EQ(list.Batches().size(), 3U);
    list.Clear({});
    AddSquare(list, {kCloud, true, 0, 0});
    EXPECT_EQ(Drawn(list), (std::vector<std::pair<SDL_Texture*, std::vector<float>>>{{kCloud, {0}}}));
}

void AddRectangle(DrawList& list, SDL_Texture* texture, bool blended, const Rect& box)
{
    const std::array<Vertex, 4> quad{{{box.min, {255, 255, 255, 255}, {0, 0}},
                                      {{box.max.x, box.min.y}, {255, 255, 255, 255}, {1, 0}},
                                      {box.max, {0, 0, 0, 255}, {1, 1}},
                                      {{box.min.x, box.max.y}, {0, 0, 0, 255}, {0, 1}}}};
    list.Add(quad, texture, blended);
}

/// The area that each texture's triangles cover, in the order drawn.
std::vector<std::pair<SDL_Texture*, float>> AreaDrawn(DrawList& list)
{
    std::vector<std::pair<SDL_Texture*, float>> drawn;
    for (const DrawList::Batch& batch : list.Batches()) {
        float area = 0;
        for (std::size_t i = 0; i < batch.triangles.size(); i += 3) {
            const Vec2 a = batch.triangles[i + 1].position - batch.triangles[i].position;
            const Vec2 b = batch.triangles[i + 2].position - batch.triangles[i].position;
            area += std::abs(a.x * b.y - a.y * b.x) / 2;
        }
        drawn.emplace_back(batch.texture, area);
    }
    return drawn;
}

TEST(DrawListTest, DrawsTheFewOpaquePixelsOfATextureDrawnBlendedInTheSameBatch)
{
    // Each batch as its texture, whether it is blended, and how many rectangles it draws.
    using Drawing = std::vector<std::tuple<SDL_Texture*, bool, std::size_t>>;
    const Rect edge{{0, 0}, {100, 10}};
    const Rect middle{{0, 10}, {100, 60}};
    const Rect largeMiddle{{0, 10}, {100, 200}};
    struct Case {
        const char* name;
        std::vector<std::tuple<SDL_Texture*, bool, Rect>> rectangles;
        Drawing expected;
    };
    const std::vector<Case> cases{
        {"a picture's blended edge and small opaque middle",
         {{kTree, true, edge}, {kTree, false, middle}},
         {{kTree, true, 2}}},
        {"the middle first", {{kTree, false, middle}, {kTree, true, edge}}, {{kTree, true, 2}}},
        {"a large middle", {{kTree, true, edge}, {kTree, false, largeMiddle}}, {{kTree, true, 1}, {kTree, false, 1}}},
        // The pixels are counted for the whole frame: small pieces can add up to a large middle.
        {"many small pieces",
         {{kTree, true, edge},
          {kTree, false, middle},
          {kTree, false, {{100, 10}, {200, 60}}},
          {kTree, false, {{200, 10}, {300, 60}}},
          {kTree, false, {{300, 10}, {400, 60}}}},
         {{kTree, true, 1}, {kTree, false, 4}}},
        {"nothing blended", {{kTree, false, edge}, {kTree, false, middle}}, {{kTree, false, 2}}},
        {"another texture blended",
         {{kCloud, true, edge}, {kTree, false, middle}},
         {{kCloud, true, 1}, {kTree, false, 1}}},
        // Drawn blended, the middle still keeps its place after what it overlaps.
        {"over another picture",
         {{kTree, true, edge}, {kCloud, true, {{90, 20}, {120, 40}}}, {kTree, false, middle}},
         {{kTree, true, 1}, {kCloud, true, 1}, {kTree, true, 1}}},
        // Only what shows counts: most of the large middle lies under an opaque cloud drawn after it.
        {"a large middle mostly covered",
         {{kTree, true, {{0, 200}, {100, 210}}}, {kTree, false, largeMiddle}, {kCloud, false, {{0, 0}, {100, 190}}}},
         {{kTree, true, 2}, {kCloud, false, 1}}},
    };
    for (const Case& test : cases) {
        DrawList list;
        list.Clear({400, 300});
        for (const auto& [texture, blended, box] : test.rectangles) {
            AddRectangle(list, texture, blended, box);
        }
        Drawing drawn;
        for (const DrawList::Batch& batch : list.Batches()) {
            drawn.emplace_back(batch.texture, batch.blended, batch.triangles.size() / 6);
        }
        EXPECT_EQ(drawn, test.expected) << test.name;
    }
}

TEST(DrawListTest, LeavesOutWhatLaterOpaqueRectanglesCover)
{
    using Drawing = std::vector<std::pair<SDL_Texture*, float>>;
    const Rect sky{{0, 0}, {400, 300}};
    const Rect leftHill{{-10, 150}, {200.25F, 300}};
    const Rect rightHill{{200, 150}, {410, 300}};
    // Small, so that it is left out whole or not at all, across the pixel where the hills meet.
    const Rect cloud{{190, 200}, {210, 210}};
    struct Case {
        const char* name;
        Vec2 screen;
        bool hillsBlended;
        Drawing expected;
    };
    const std::vector<Case> cases{
        // Two hills that meet cover the sky's lower half between them, and the cloud; off the screen counts as
        // covered, and is cut away. The sky is cut in bands of 16 rows, and the band that the hills' tops cross stays.
        {"opaque hills", {400, 300}, false, {{nullptr, 400 * 160}, {kTree, 200.25F * 150 + 200 * 150}}},
        {"blended hills",
         {400, 300},
         true,
         {{nullptr, 400 * 300}, {kCloud, 20 * 10}, {kTree, 200.25F * 150 + 200 * 150}}},
        {"a screen of no known size",
         {},
         false,
         {{nullptr, 400 * 300}, {kCloud, 20 * 10}, {kTree, 210.25F * 150 + 210 * 150}}},
    };
    for (const Case& test : cases) {
        DrawList list;
        list.Clear(test.screen);
        AddRectangle(list, nullptr, false, sky);
        AddRectangle(list, kCloud, true, cloud);
        AddRectangle(list, kTree, test.hillsBlended, leftHill);
        AddRectangle(list, kTree, test.hillsBlended, rightHill);
        EXPECT_EQ(AreaDrawn(list), test.expected) << test.name;
    }
}

TEST(DrawListTest, CutsALargeRectangleAroundWhatCoversIt)
{
    DrawList list;
    list.Clear({400, 300});
    AddRectangle(list, nullptr, false, {{0, 0}, {400, 300}});
    // A square that hides a hole in the middle, and a cloud under it that is wholly hidden.
    AddRectangle(list, kCloud, true, {{150, 100}, {250, 200}});
    AddRectangle(list, kTree, false, {{100, 64}, {300, 224}});
    const std::vector<DrawList::Batch>& batches = list.Batches();
    ASSERT_EQ(batches.size(), 2U);
    EXPECT_EQ(batches[1].texture, kTree);
    float area = 0;
    for (std::size_t i = 0; i < batches[0].triangles.size(); i += 3) {
        const std::span<const Vertex> triangle = batches[0].triangles.subspan(i, 3);
        const Vec2 a = triangle[1].position - triangle[0].position;
        const Vec2 b = triangle[2].position - triangle[0].position;
        area += std::abs(a.x * b.y - a.y * b.x) / 2;
        for (const Vertex& corner : triangle) {
            // The colour and the texture run on as they did across the whole: white at the top, black at the bottom.
            EXPECT_FLOAT_EQ(corner.uv.y, corner.position.y / 300);
            EXPECT_NEAR(corner.color[0], 255 * (1 - corner.position.y / 300), 0.5);
            EXPECT_FALSE(corner.position.x > 100 && corner.position.x < 300 && corner.position.y > 64 &&
                         corner.position.y < 224);
        }
    }
    EXPECT_EQ(area, 400 * 300 - 200 * 160);
}

TEST(DrawListTest, FindsThePixelsThatItMayLeaveUndrawn)
{
    struct Case {
        const char* name;
        Vec2 screen;
        std::vector<std::pair<bool, Rect>> rectangles;
        std::optional<std::vector<Rect>> undrawn;
    };
    const std::vector<Case> cases{
        {"an opaque sky", {400, 300}, {{false, {{0, 0}, {400, 300}}}}, std::vector<Rect>{}},
        {"hills that meet, past the edges",
         {400, 300},
         {{false, {{-10, -5}, {200.25F, 310}}}, {false, {{200, -5}, {410, 310}}}},
         std::vector<Rect>{}},
        {"a blended sky", {400, 300}, {{true, {{0, 0}, {400, 300}}}}, std::vector<Rect>{{{0, 0}, {400, 300}}}},
        {"a row left at the bottom",
         {400, 300},
         {{false, {{0, 0}, {400, 299}}}},
         std::vector<Rect>{{{0, 299}, {400, 300}}}},
        {"a column whose edge the renderer may leave",
         {400, 300},
         {{false, {{0, 0}, {399.51F, 300}}}},
         std::vector<Rect>{{{399, 0}, {400, 300}}}},
        {"bands that meet on a pixel's centre",
         {400, 300},
         {{false, {{0, 0}, {400, 100.5F}}}, {false, {{0, 100.5F}, {400, 300}}}},
         std::vector<Rect>{{{0, 100}, {400, 101}}}},
        {"a hole, and a gap beside it further down",
         {400, 300},
         {{false, {{0, 0}, {100, 300}}},
          {false, {{200, 0}, {400, 300}}},
          {false, {{100, 0}, {200, 50}}},
          {false, {{100, 80}, {150, 300}}},
          {false, {{160, 80}, {200, 300}}}},
         std::vector<Rect>{{{100, 50}, {200, 80}}, {{150, 80}, {160, 300}}}},
        {"a screen of no known size", {}, {{false, {{0, 0}, {400, 300}}}}, std::nullopt},
        {"nothing drawn", {400, 300}, {}, std::vector<Rect>{{{0, 0}, {400, 300}}}},
    };
    const auto same = [](const Rect& a, const Rect& b) { return a.min == b.min && a.max == b.max; };
    for (const Case& test : cases) {
        DrawList list;
        list.Clear(test.screen);
        for (const auto& [blended, box] : test.rectangles) {
            AddRectangle(list, kTree, blended, box);
        }
        const std::optional<std::vector<Rect>> undrawn = list.Undrawn();
        ASSERT_EQ(undrawn.has_value(), test.undrawn.has_value()) << test.name;
        if (undrawn) {
            EXPECT_TRUE(std::ranges::equal(*undrawn, *test.undrawn, same)) << test.name;
        }
    }
}

TEST(DrawListTest, LeavesUndrawnJustThePixelsThatNoOpaqueRectangleSurelyCovers)
{
    // A screen tiled with opaque pictures whose edges meet on eighths of a pixel or a hair off a pixel's centre, some
    // reaching past the screen, with blended ones and a few opaque ones over them. A pixel is surely drawn only where
    // its centre lies further inside an opaque rectangle than the renderer may move a corner, a sixteenth; every other
    // pixel must be drawn under the frame once, and no surely drawn one needlessly.
    constexpr int kWidth = 70;
    constexpr int kHeight = 45;
    constexpr float kMoved = 1.0F / 16;
    for (unsigned seed = 0; seed < 100; ++seed) {
        std::mt19937 random(seed);
        const auto edges = [&random](int pixels) {
            std::uniform_int_distribution<int> gap(2, 24);
            std::uniform_int_distribution<int> eighth(0, 7);
            std::uniform_int_distribution<int> kind(0, 2);
            std::vector<float> at{-1.5F};
            for (int pixel = gap(random); pixel < pixels; pixel += gap(random)) {
                const float hair = kind(random) == 0 ? 0.01F : kind(random) == 1 ? -0.01F : 0.0F;
                at.push_back(static_cast<float>(pixel) + (hair == 0 ? eighth(random) / 8.0F : 0.5F + hair));
            }
            at.push_back(static_cast<float>(pixels) + 0.75F);
            return at;
        };
        const std::vector<float> across = edges(kWidth);
        const std::vector<float> down = edges(kHeight);
        std::vector<std::pair<bool, Rect>> drawn;
        std::uniform_int_distribution<int> coin(0, 3);
        for (std::size_t row = 0; row + 1 < down.size(); ++row) {
            for (std::size_t column = 0; column + 1 < across.size(); ++column) {
                // A tile left out, or left to a blended picture, leaves a hole.
                if (coin(random) != 0) {
                    drawn.emplace_back(coin(random) == 0,
                                       Rect{{across[column], down[row]}, {across[column + 1], down[row + 1]}});
                }
            }
        }
        std::uniform_real_distribution<float> anywhere(-5, kWidth + 5);
        for (int i = 0; i < 6; ++i) {
            const float left = std::round(anywhere(random) * 8) / 8;
            const float top = std::round(anywhere(random) * 8) / 8 * kHeight / kWidth;
            drawn.emplace_back(coin(random) == 0, Rect{{left, top}, {left + 9.25F, top + 6.5F}});
        }

        DrawList list;
        list.Clear({kWidth, kHeight});
        for (const auto& [blended, box] : drawn) {
            AddRectangle(list, kTree, blended, box);
        }
        const std::optional<std::vector<Rect>> undrawn = list.Undrawn();
        ASSERT_TRUE(undrawn.has_value());
        std::vector<int> times(static_cast<std::size_t>(kWidth * kHeight), 0);
        const auto at = [](int x, int y) {
            return (static_cast<std::size_t>(y) * kWidth) + static_cast<std::size_t>(x);
        };
        for (const Rect& piece : *undrawn) {
            ASSERT_TRUE(piece.min == glm::round(piece.min) && piece.max == glm::round(piece.max) && piece.min.x >= 0 &&
                        piece.min.y >= 0 && piece.max.x <= kWidth && piece.max.y <= kHeight &&
                        piece.min.x < piece.max.x && piece.min.y < piece.max.y)
                << "seed " << seed;
            for (int y = static_cast<int>(piece.min.y); y < static_cast<int>(piece.max.y); ++y) {
                for (int x = static_cast<int>(piece.min.x); x < static_cast<int>(piece.max.x); ++x) {
                    ++times[at(x, y)];
                }
            }
        }
        int wrong = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const Vec2 centre(static_cast<float>(x) + 0.5F, static_cast<float>(y) + 0.5F);
                const bool sure = std::ranges::any_of(drawn, [&](const auto& picture) {
                    const auto& [blended, box] = picture;
                    return !blended && glm::all(glm::greaterThan(centre, box.min + kMoved)) &&
                           glm::all(glm::lessThan(centre, box.max - kMoved));
                });
                wrong += times[at(x, y)] != (sure ? 0 : 1) ? 1 : 0;
            }
        }
        EXPECT_EQ(wrong, 0) << "seed " << seed;
    }
}

TEST(DrawListTest, KeepsWhatAnOpaqueRectangleMayLeaveUndrawnAtItsEdges)
{
    // The renderer moves corners onto a grid of fractions of a pixel: a right or bottom edge a hair past a pixel's
    // centre may end on it, and that pixel is then not drawn. The sky must still be drawn there.
    struct Case {
        const char* name;
        Rect hill;
        float skyArea;
    };
    const std::vector<Case> cases{
        {"right edge", {{-10, -10}, {200.501F, 310}}, 200 * 300},
        // The sky is cut in bands of 16 rows; the one from row 192 is not covered in every row.
        {"bottom edge", {{-10, -10}, {410, 207.501F}}, 400 * (300 - 192)},
        {"clear of the pixels' centres", {{-10, -10}, {200.25F, 310}}, 200 * 300},
    };
    for (const Case& test : cases) {
        DrawList list;
        list.Clear({400, 300});
        AddRectangle(list, nullptr, false, {{0, 0}, {400, 300}});
        AddRectangle(list, kTree, false, test.hill);
        ASSERT_EQ(AreaDrawn(list).size(), 2U) << test.name;
        EXPECT_FLOAT_EQ(AreaDrawn(list).front().second, test.skyArea) << test.name;
    }
}

float AreaOf(std::span<const Vertex> triangle)
{
    const Vec2 a = triangle[1].position - triangle[0].position;
    const Vec2 b = triangle[2].position - triangle[0].position;
    return std::abs(a.x * b.y - a.y * b.x) / 2;
}

TEST(DrawListTest, CutsWhatReachesOffTheScreenToIt)
{
    // Texture coordinates that follow the position, as a picture's do: any part of a polygon must keep them.
    const auto uvAt = [](Vec2 point) {
        return Vec2(0.01F * point.x + 0.002F * point.y, 0.003F * point.x - 0.02F * point.y);
    };
    const auto corner = [&](Vec2 point) { return Vertex{point, {200, 100, 50, 255}, uvAt(point)}; };
    struct Case {
        const char* name;
        std::vector<Vec2> polygon;
        float areaOnScreen;
    };
    const std::vector<Case> cases{
        {"a rectangle over the top left corner", {{-20, -10}, {30, -10}, {30, 40}, {-20, 40}}, 30 * 40},
        {"a rectangle across the screen", {{-5, 20}, {105, 20}, {105, 30}, {-5, 30}}, 100 * 10},
        {"a turned square over the right edge", {{90, 50}, {110, 70}, {90, 90}, {70, 70}}, 800 - 100},
        {"a triangle wholly off the screen", {{120, 10}, {130, 10}, {125, 20}}, 0},
    };
    for (const Case& test : cases) {
        DrawList list;
        list.Clear({100, 100});
        std::vector<Vertex> polygon;
        std::ranges::transform(test.polygon, std::back_inserter(polygon), corner);
        list.Add(polygon, kTree, true);
        float area = 0;
        for (const DrawList::Batch& batch : list.Batches()) {
            for (std::size_t i = 0; i < batch.triangles.size(); i += 3) {
                area += AreaOf(batch.triangles.subspan(i, 3));
            }
            for (const Vertex& vertex : batch.triangles) {
                EXPECT_TRUE(vertex.position.x >= 0 && vertex.position.x <= 100 && vertex.position.y >= 0 &&
                            vertex.position.y <= 100)
                    << test.name;
                EXPECT_NEAR(vertex.uv.x, uvAt(vertex.position).x, 1e-5) << test.name;
                EXPECT_NEAR(vertex.uv.y, uvAt(vertex.position).y, 1e-5) << test.name;
                EXPECT_EQ(vertex.color, (Shade{200, 100, 50, 255})) << test.name;
            }
        }
        EXPECT_FLOAT_EQ(area, test.areaOnScreen) << test.name;
    }
}

TEST(DrawListTest, KeepsTheRectanglesItCutsOnesThatTheRendererKnowsAsSuch)
{
    // The renderer takes two triangles for a rectangle only if their shared corners, and the texture and colours
    // along each side, match to the last bit.
    struct Case {
        const char* name;
        Rect cover;
        /// At least.
        std::size_t pieces;
    };
    const std::vector<Case> cases{
        {"cut by the screen", {}, 1},
        {"cut around an opaque square", {{20.3F, 10}, {40.7F, 60.3F}}, 3},
    };
    for (const Case& test : cases) {
        DrawList list;
        list.Clear({100, 100});
        AddRectangle(list, kTree, true, {{-33.3F, -7.7F}, {61.1F, 245.9F}});
        if (test.cover.max.x > 0) {
            AddRectangle(list, kCloud, false, test.cover);
        }
        const std::span<const Vertex> corners = list.Batches().at(0).triangles;
        ASSERT_GE(corners.size(), 6 * test.pieces) << test.name;
        ASSERT_EQ(corners.size() % 6, 0U) << test.name;
        for (std::size_t piece = 0; piece < corners.size(); piece += 6) {
            std::map<std::pair<float, float>, std::vector<Vertex>> byPlace;
            for (const Vertex& vertex : corners.subspan(piece, 6)) {
                byPlace[{vertex.position.x, vertex.position.y}].push_back(vertex);
            }
            ASSERT_EQ(byPlace.size(), 4U) << test.name;
            std::map<float, std::vector<float>> uByColumn;
            std::map<float, std::vector<std::pair<float, Shade>>> byRow;
            for (const auto& [place, vertices] : byPlace) {
                for (const Vertex& vertex : vertices) {
                    EXPECT_EQ(vertex.uv, vertices.front().uv) << test.name;
                }
                uByColumn[place.first].push_back(vertices.front().uv.x);
                byRow[place.second].push_back({vertices.front().uv.y, vertices.front().color});
            }
            ASSERT_EQ(uByColumn.size(), 2U) << test.name;
            ASSERT_EQ(byRow.size(), 2U) << test.name;
            for (const auto& [x, us] : uByColumn) {
                EXPECT_EQ(us[0], us[1]) << test.name << " at " << x;
            }
            for (const auto& [y, uvAndColour] : byRow) {
                EXPECT_EQ(uvAndColour[0], uvAndColour[1]) << test.name << " at " << y;
            }
        }
    }
}

TEST(DrawListTest, GivesEveryPolygonAnEvenNumberOfTriangles)
{
    // The renderer pairs a call's triangles from the first, so a square after a triangle must still start a pair.
    DrawList list;
    list.Clear({100, 100});
    const std::array<Vertex, 3> triangle{{{{10, 10}}, {{20, 10}}, {{15, 20}}}};
    const std::array<Vertex, 5> pentagon{{{{40, 10}}, {{50, 10}}, {{55, 20}}, {{45, 30}}, {{35, 20}}}};
    list.Add(triangle, kTree, true);
    AddRectangle(list, kTree, true, {{60, 60}, {70, 70}});
    list.Add(pentagon, kTree, true);
    AddRectangle(list, kTree, true, {{80, 80}, {90, 90}});
    const std::vector<DrawList::Batch>& batches = list.Batches();
    ASSERT_EQ(batches.size(), 1U);
    const std::span<const Vertex> corners = batches[0].triangles;
    ASSERT_EQ(corners.size(), 6U * 5);
    float area = 0;
    for (std::size_t i = 0; i < corners.size(); i += 3) {
        area += AreaOf(corners.subspan(i, 3));
    }
    EXPECT_FLOAT_EQ(area, 50 + 100 + 250 + 100);
    for (const std::size_t square : {6U, 24U}) {
        float squareArea = 0;
        for (std::size_t i = square; i < square + 6; i += 3) {
            squareArea += AreaOf(corners.subspan(i, 3));
        }
        EXPECT_FLOAT_EQ(squareArea, 100) << square;
    }
}

/// A square turned by an eighth of a turn, around `centre`, reaching `reach` pixels from it.
void AddTurnedSquare(DrawList& list, SDL_Texture* texture, Vec2 centre, float reach)
{
    const std::array<Vertex, 4> diamond{
        {{centre - Vec2(0, reach)}, {centre + Vec2(reach, 0)}, {centre + Vec2(0, reach)}, {centre - Vec2(reach, 0)}}};
    list.Add(diamond, texture, true);
}

/// Where each part of the frame starts, counted in pairs of triangles drawn before it, and each batch's pairs in
/// order, the parts put together.
std::pair<std::vector<std::size_t>, std::vector<std::vector<Vertex>>> Parts(DrawList& list)
{
    std::vector<std::size_t> starts;
    std::vector<std::vector<Vertex>> byTexture;
    std::size_t pairs = 0;
    const DrawList::Batch* last = nullptr;
    for (const DrawList::Batch& batch : list.Batches()) {
        if (batch.startsAPart) {
            starts.push_back(pairs);
        }
        // A batch cut in two goes on in the next part.
        if (!last || !batch.startsAPart || batch.texture != last->texture || batch.blended != last->blended) {
            byTexture.emplace_back();
        }
        byTexture.back().insert(byTexture.back().end(), batch.triangles.begin(), batch.triangles.end());
        pairs += batch.triangles.size() / 6;
        last = &batch;
    }
    return {starts, byTexture};
}

TEST(DrawListTest, HandsTheFrameOverInPartsWhereTurnedPicturesWouldSlowWhatIsDrawnUnderOrOverThem)
{
    // A screen of 8 by 4 tiles. Blended layers over all of it, as the sky and its hills are, so that none is left
    // out as covered; a turned picture over one tile would take all of them on that tile down the slow path.
    const Vec2 screen(512, 256);
    const Rect whole{Vec2(0), screen};
    const auto layers = [&](DrawList& list, int count) {
        for (int i = 0; i < count; ++i) {
            AddRectangle(list, nullptr, true, whole);
        }
    };
    const Vec2 inATile(32, 32);
    struct Case {
        const char* name;
        std::function<void(DrawList&)> draw;
        std::vector<std::size_t> starts;
        /// Where the screen lies in the window, whose corner the renderer's tiles count from.
        Vec2 corner{};
    };
    const std::vector<Case> cases{
        {"a turned picture over eight layers",
         [&](DrawList& list) {
             layers(list, 8);
             AddTurnedSquare(list, kTree, inATile, 20);
         },
         {8}},
        {"over seven, too few pixels to be worth a part",
         [&](DrawList& list) {
             layers(list, 7);
             AddTurnedSquare(list, kTree, inATile, 20);
         },
         {}},
        {"over nothing", [&](DrawList& list) { AddTurnedSquare(list, kTree, inATile, 20); }, {}},
        // Each of four sparks lies in a tile of its own, over two layers: one alone is not worth a part, all four are.
        {"sparks spread over two layers",
         [&](DrawList& list) {
             layers(list, 2);
             for (const float x : {32, 160, 288, 416}) {
                 AddTurnedSquare(list, kTree, {x, 32}, 8);
             }
         },
         {2}},
        {"one spark over the same",
         [&](DrawList& list) {
             layers(list, 2);
             AddTurnedSquare(list, kTree, inATile, 8);
         },
         {}},
        // Where four tiles meet, one spark takes four tiles of both layers with it; with bars beside the screen the
        // tiles lie elsewhere, and the same spark falls in one.
        {"a spark where four tiles meet",
         [&](DrawList& list) {
             layers(list, 2);
             AddTurnedSquare(list, kTree, {64, 64}, 8);
         },
         {2}},
        {"the same, with the screen half a tile into the window",
         [&](DrawList& list) {
             layers(list, 2);
             AddTurnedSquare(list, kTree, {64, 64}, 8);
         },
         {},
         {32, 32}},
        // Rectangles after a turned picture go down the slow path on its tiles only.
        {"layers over a turned picture",
         [&](DrawList& list) {
             AddTurnedSquare(list, kTree, inATile, 20);
             layers(list, 8);
         },
         {1}},
        // Anywhere between the picture and the layers spares as much; a cut where a batch starts draws no batch in
        // two calls.
        {"layers over a turned picture, in a batch with a picture beside it",
         [&](DrawList& list) {
             AddTurnedSquare(list, kTree, inATile, 20);
             AddRectangle(list, kTree, true, {{256, 0}, {320, 64}});
             layers(list, 8);
         },
         {2}},
        {"layers beside it",
         [&](DrawList& list) {
             AddTurnedSquare(list, kTree, inATile, 20);
             for (int i = 0; i < 8; ++i) {
                 AddRectangle(list, nullptr, true, {{256, 0}, {512, 256}});
             }
         },
         {}},
        // The picture gets a part of its own, so that the layers on both sides of it keep the fast path.
        {"a turned picture between layers",
         [&](DrawList& list) {
             layers(list, 8);
             AddTurnedSquare(list, kTree, inATile, 20);
             layers(list, 8);
         },
         {8, 9}},
        // Three parts at most, since the renderer keeps room for each one in flight: each cut goes where it spares
        // the most, here the sixteen layers over a spark, not the first eight beneath it.
        {"sparks between layers, more than three parts would pay",
         [&](DrawList& list) {
             layers(list, 8);
             AddTurnedSquare(list, kTree, inATile, 8);
             layers(list, 16);
             AddTurnedSquare(list, kTree, {160, 32}, 8);
             layers(list, 8);
             AddTurnedSquare(list, kTree, {288, 32}, 8);
         },
         {9, 25}},
        // A cut that would leave a turned picture on both sides spares nothing.
        {"sparks on one tile, between layers",
         [&](DrawList& list) {
             AddTurnedSquare(list, kTree, inATile, 8);
             layers(list, 8);
             AddTurnedSquare(list, kTree, inATile, 8);
         },
         {}},
    };
    for (const Case& test : cases) {
        DrawList list;
        list.Clear(screen, test.corner);
        test.draw(list);
        const auto [starts, drawn] = Parts(list);
        EXPECT_EQ(starts, test.starts) << test.name;
        // Parts or not, the same triangles are drawn in the same order, in the same batches.
        DrawList whole;
        whole.Clear({});
        test.draw(whole);
        const auto [none, unsplit] = Parts(whole);
        ASSERT_TRUE(none.empty()) << test.name;
        ASSERT_EQ(drawn.size(), unsplit.size()) << test.name;
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            ASSERT_EQ(drawn[i].size(), unsplit[i].size()) << test.name;
            for (std::size_t corner = 0; corner < drawn[i].size(); ++corner) {
                EXPECT_EQ(drawn[i][corner].position, unsplit[i][corner].position) << test.name;
            }
        }
    }
}

class DrawListOnARendererTest : public RendererInMemory {};

TEST_F(DrawListOnARendererTest, SamplesTheNearestTexelOfATextureDrawnOnlyAtItsOwnSize)
{
    const auto make = [this] {
        SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 16, 16);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        return texture;
    };
    SDL_Texture* const sharpOnly = make();
    SDL_Texture* const mixed = make();
    const auto scaleOf = [](SDL_Texture* texture) {
        SDL_ScaleMode mode = SDL_ScaleModeBest;
        SDL_GetTextureScaleMode(texture, &mode);
        return mode;
    };
    const std::array<Vertex, 4> quad{{{{0, 0}}, {{16, 0}}, {{16, 16}}, {{0, 16}}}};

    DrawList list;
    list.Clear({64, 64});
    list.Add(quad, sharpOnly, true, true);
    list.Add(quad, mixed, true, true);
    list.Add(quad, mixed, true, false);
    list.Submit(renderer);
    EXPECT_EQ(scaleOf(sharpOnly), SDL_ScaleModeNearest);
    EXPECT_EQ(scaleOf(mixed), SDL_ScaleModeLinear);

    list.Clear({64, 64});
    list.Add(quad, sharpOnly, true, false);
    list.Submit(renderer);
    EXPECT_EQ(scaleOf(sharpOnly), SDL_ScaleModeLinear);
    SDL_DestroyTexture(sharpOnly);
    SDL_DestroyTexture(mixed);
}

TEST_F(DrawListOnARendererTest, PreparesTheRendererWithoutDrawingAPixel)
{
    constexpr Uint32 kGrey = 0xFF808080;
    SDL_SetRenderDrawColor(renderer, 0x80, 0x80, 0x80, 0xFF);
    SDL_RenderClear(renderer);
    DrawList list;
    for (int frame = 0; frame < 20; ++frame) {
        list.PrepareRenderer(renderer);
    }
    std::vector<Uint32> pixels(64 * 64);
    ASSERT_EQ(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), 64 * sizeof(Uint32)), 0);
    EXPECT_EQ(std::ranges::count(pixels, kGrey), std::ssize(pixels));
}

} // namespace
} // namespace hk
