/*
 * Starts party mode in a simulated run, through a watched video or through a pickup, and follows
 * it to its end or to its effect on the walkers. The video tests share one way into the offer and
 * differ in how long they wait before closing. Walkers are compared as snapshots keyed by node,
 * which tells a newcomer from one already there.
 */
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "game/player/player_controller.h"
#include "game/run/camera_control.h"
#include "game/run/enemies/normal_ground_enemy.h"
#include "game/run/game_control.h"
#include "game/run/level_manager.h"
#include "game/run/spawning/spawn_manager.h"
#include "scenarios/run_scenario.h"

#include <map>

namespace hk {
namespace {

class Party : public RunScenario {
protected:
    void AcceptTheOffer()
    {
        NewPlayer(9, /*consent=*/true);
        // The matched line comes back through $&, so the block goes in above dunekind and replaces
        // nothing. With 0.2 as both least and most, the place on the map has no spread.
        PatchAsset("templates/run/spawn_manager.yaml", "    dunekind:",
                   "    partyMode: {probabilityLevel_1: 1, mapPercentage_Min: 0.2, mapPercentage_Max: 0.2,"
                   " speedPercentage_min: 9, partyModeDuration: 3}\n$&");
        Hover();
        Game().InitAds();
        PressWhenReady("LuckyBlastVideo", 60);
    }

    /// The size of each walker's body that is within the width of the screen.
    static std::map<const Node*, float> WalkersInView()
    {
        const Bounds view = GameCamera().GetCameraBounds();
        std::map<const Node*, float> sizes;
        for (const auto& walker : Node::AllOfType<NormalGroundEnemy>()) {
            const Node& node = walker->GetNode();
            // A walker within one unit of the edge is left out: with extents.x at 10, one that
            // stands 9.5 from the centre fails 9.5 < 9.
            if (std::abs(node.Position().x - view.center.x) < view.extents.x - 1) {
                sizes[&node] = walker->feet->LocalScale().y;
            }
        }
        return sizes;
    }
};

TEST_F(Party, AWatchedVideoStartsOneThatEndsOnTime)
{
    AcceptTheOffer();
    Do("wait 5.5");
    EXPECT_FALSE(Spawns().isPartyModeActive);
    Do("press CloseAd\nwait 1");
    EXPECT_TRUE(Spawns().isPartyModeActive);
    EXPECT_EQ(State("timeScale"), 1);
    EXPECT_GE(WalkersInView().size(), 6U);

    // With the 1 waited since the close this makes 4, past the patched duration of 3.
    Do("wait 3");
    EXPECT_FALSE(Spawns().isPartyModeActive);
    EXPECT_FALSE(CanPress("LuckyBlastVideo"));
}

TEST_F(Party, AnAbandonedVideoWithdrawsTheOfferAndItsFlashes)
{
    AcceptTheOffer();
    const auto& flashes = Node::Find("Special_PartyMode_CameraFlashes")->Get<ParticleSystem>();
    EXPECT_TRUE(flashes.IsPlaying());
    Do("wait 1\npress CloseAd\nwait 4");
    EXPECT_FALSE(Spawns().isPartyModeActive);
    EXPECT_FALSE(flashes.IsPlaying());
}

TEST_F(Party, ThePickupMeetsTheHeroAndItsRowOfWalkersSpringsUp)
{
    NewPlayer(9);
    Hover();
    Hero().GetNode().SetY(19);
    Hero().GetHitCircle().SetEnabled(true);
    const Ref<Node> pickup = Template::Find("items/party").Instantiate(Vec3(10, 17, 0));
    for (int frame = 0; frame < 600 && !Spawns().isPartyModeActive; ++frame) {
        Play().Wait(1 / 60.0);
    }
    ASSERT_TRUE(Spawns().isPartyModeActive);
    EXPECT_FALSE(pickup->IsActive());

    auto seen = WalkersInView();
    int newcomers = 0;
    for (int frame = 0; frame < 12; ++frame) {
        Play().Wait(1 / 60.0);
        for (const auto& [walker, size] : WalkersInView()) {
            // A walker goes into seen even when it stands at 5 or beyond, so one first met at 7 is
            // not counted once it has come to 4.
            if (seen.emplace(walker, size).second && walker->Position().x < 5) {
                EXPECT_LT(size, 0.5F);
                ++newcomers;
            }
        }
    }
    EXPECT_GE(newcomers, 3);

    Do("wait 1");
    for (const auto& [walker, size] : WalkersInView()) {
        EXPECT_EQ(size, 1);
    }
}

} // namespace
} // namespace hk
