/*
 * Plays a level and compares where the scenery ends up with expected numbers. The tests set the
 * level's speed or a component's fields, let Play() advance the game, then read positions, texture
 * offsets or particle settings. The layer test checks the spawners' pooled pieces after every
 * frame through a shared helper, while the prop lookup needs no level.
 */
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/run/game_control.h"
#include "game/run/portals/world_portal.h"
#include "game/run/scenery/bg_props.h"
#include "game/run/scenery/cloud_parallax.h"
#include "game/run/scenery/parallax.h"
#include "game/run/scenery/parallax_offset.h"
#include "game/run/scenery/snow_behaviour.h"
#include "scenarios/arena.h"

namespace hk {
namespace {

class Scenery : public Arena {
protected:
    static Node& Tile(float width)
    {
        // Each tile gets a parent of its own, so copies made beside it can be counted as that
        // parent's children.
        Node& tile = Node::Create("Tile", &Node::Create("Tiles"));
        tile.Add<SpriteRenderer>().size = {width, 1};
        return tile;
    }

    /// Whether the pieces of a layer leave no hole in the widest screen, zoomed all the way out.
    static bool Covers(const std::string& spawner)
    {
        constexpr float kLeft = -9.6F;
        constexpr float kRight = 21.7F;
        std::vector<Bounds> pieces;
        for (const Node* piece : Node::Find("[SimplePooler] " + spawner)->Children()) {
            if (piece->IsActive()) {
                pieces.push_back(piece->FindInChildren<SpriteRenderer>()->GetBounds());
            }
        }
        std::ranges::sort(pieces, {}, [](const Bounds& piece) { return piece.center.x; });
        float reach = kLeft;
        for (const Bounds& piece : pieces) {
            // Pictures that overlap by more than a hair do not join either.
            const float step = piece.Min().x - reach;
            // The first piece may begin well left of the screen, so overlap is judged only once
            // reach has passed kLeft. With reach at 5, a piece from 4.97 joins, one from 4.9
            // overlaps too far, and one from 5.01 leaves a hole.
            if (step > 0 || (reach > kLeft && step < -0.05F)) {
                return false;
            }
            // A piece that ends before kLeft leaves reach there, so the next is still excused its
            // overlap: -15 to -9.7 followed by -9.7 to -4 passes.
            reach = std::max(reach, piece.Max().x);
        }
        // With no active piece reach is still kLeft, so an empty layer fails.
        return reach >= kRight;
    }
};

TEST_F(Scenery, LayersJoinWithoutASeamWhileTheSpeedJumpsAbout)
{
    for (int frame = 0; frame < 600; ++frame) {
        Level().currentSpeed = Play().Dice().Float(5, 60);
        Play().Step();
        for (const char* layer : {"Ground Spawner", "Near Spawner", "Middle Spawner", "Far Spawner"}) {
            ASSERT_TRUE(Covers(layer)) << layer << " in frame " << frame;
        }
    }
}

TEST(Props, ADrawOnABoundaryGoesToTheLowerProp)
{
    for (const auto& [draw, prop] : {std::pair{0.0F, 0}, {0.2F, 0}, {0.21F, 1}, {0.5F, 1}, {0.8F, 2}, {1.0F, 3}}) {
        EXPECT_EQ(BGProps::IndexFor(draw), prop) << draw;
    }
}

TEST_F(Scenery, TheCloudBankPuffsAndEndsTheStreakUnlessThePortalIsOpen)
{
    LevelManager::SpawnCeilingClouds.Fire();
    // Open comes first because the closed pass creates puffs that Node::Find could still see in a
    // later pass.
    for (const bool isOpen : {true, false}) {
        WorldPortal::WorldPortalState.Fire(isOpen);
        Level().orangeEnemiesConsecutivelyHit = 5;
        Hero().GetNode().SetY(19.5F);
        Play().Wait(0.1);
        EXPECT_EQ(Node::Find("Cloud_Puff_In") == nullptr, isOpen);
        EXPECT_EQ(Level().orangeEnemiesConsecutivelyHit, isOpen ? 5 : 0);
        HoldHero();
        Play().Wait(0.1);
        EXPECT_EQ(Node::Find("Cloud_Puff_Out") == nullptr, isOpen);
    }
}

TEST_F(Scenery, ATiledStripJumpsBackWithItsCopies)
{
    Node& tile = Tile(20);
    auto& strip = tile.Add<Parallax>();
    strip.BoundsBasedOn = BoundsSource::SpriteRenderer;
    strip.ParallaxSpeed = 25;
    strip.useLevelBaseSpeed = true;
    strip.numClones = 2;
    Play().Wait(1);

    const auto tiles = tile.Parent()->Children();
    ASSERT_EQ(tiles.size(), 3U);
    // 25 units left in one second, then one tile width back: -25 + 20 = -5.
    EXPECT_NEAR(tile.Position().x, -5, 0.5);
    // The second copy stays two widths of 20 to the right, so it must have jumped along.
    EXPECT_NEAR(tiles[2]->Position().x - tile.Position().x, 40, 0.01);
}

TEST_F(Scenery, TextureLayersScrollOnlyInProgressAndABrakedCloudLayerEndsUpDrifting)
{
    Node& tile = Tile(20);
    tile.Add<ParallaxOffset>().Speed = 30;
    auto& clouds = Tile(20).Add<CloudParallax>();
    clouds.SpeedY = -10;
    clouds.DecreaseSpeed();
    Play().Wait(0.4);
    EXPECT_EQ(tile.Get<SpriteRenderer>().textureOffset.x, 0);
    // Compared exactly: braking has to settle on these values within 0.4 seconds, before the run
    // is in progress.
    EXPECT_EQ(Vec2(clouds.Speed, clouds.SpeedY), Vec2(2, 0));

    Game().SetGameStatusToInProgress();
    Play().Wait(1.25);
    EXPECT_NEAR(tile.Get<SpriteRenderer>().textureOffset.x, 0.25, 0.02);
}

TEST_F(Scenery, SnowCanFollowTheSpeed)
{
    Node& snow = Node::Create("Snow");
    const ParticleEmitter& flakes = snow.Add<ParticleSystem>().main;
    snow.Add<SnowBehaviour>().EnableSnowControlledByPlayer(true);
    Level().currentSpeed = 52.5F;
    Play().Wait(0.1);
    EXPECT_NEAR(flakes.rate, 14, 0.01);
    EXPECT_NEAR(flakes.velocity.x, -5.05, 0.01);
}

} // namespace
} // namespace hk
