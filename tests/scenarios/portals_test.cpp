/*
 * Flies a hero through world portals and checks what a crossing, a crash, a revive or a restart
 * leaves behind. Where a portal has to stop him, a shield's break speed or the gel's slowing is
 * raised before he gets there; he then flies until a condition holds or he dies, and the outcome
 * is read from the level, the state and the stored profile. PortalObstacle runs the same two tests
 * at three points of a portal, and ReviveOffer brings its tests to the same open offer.
 */
#include "engine/content/template.h"
#include "engine/render/camera.h"
#include "game/data/data_manager.h"
#include "game/run/enemies/suricata_controller.h"
#include "game/run/portals/bubble.h"
#include "game/run/portals/light_portal.h"
#include "game/run/portals/portal_generator.h"
#include "game/screens/tutorials/tutorial_in_game.h"
#include "game/screens/ui_controller.h"
#include "scenarios/boxes.h"
#include "scenarios/journey.h"

namespace hk {
namespace {

// As a shield's break speed this is more than the hero reaches here, so the shield throws him off.
constexpr float kTooMuch = 1000;

using Portals = Journey;

TEST_F(Portals, OneRunCrossesAllFiveEachIntoItsOwnScenery)
{
    for (int world = 2; world <= 5; ++world) {
        FlyUntil("world", world);
        EXPECT_NE(Node::Find(fmt::format("BG_Spawners_Level_{}", world)), nullptr);
        EXPECT_EQ(Node::Find(fmt::format("BG_Spawners_Level_{}", world - 1)), nullptr);
    }
    // The loop ends on entering world 5, so the last crossing is known by the boss stage and then
    // by the portal's being disabled.
    FlyUntil([] { return Level().isFinalStageBossFight; });
    FlyUntil([] { return !Level().worldPortal->IsEnabled(); });
    for (int world = 1; world <= 5; ++world) {
        const std::string stored = Stored(fmt::format("Portal_{}", world));
        // Flying through has to add '0' marks to the stored text: with only as many as ReadString
        // gives, the crossing would have left no trace.
        EXPECT_GT(std::ranges::count(stored, '0'), std::ranges::count(PortalGenerator::ReadString(world), '0'));
    }
}

TEST_F(Portals, TouchingALightTwiceChangesOneWorldOnly)
{
    FlyUntil("world", 2);
    for (LightPortal* light : Level().worldPortal->GetNode().AllInChildren<LightPortal>()) {
        if (!light->isFirstLightPortal) {
            light->PlayerLightPortalDetection();
        }
    }
    EXPECT_EQ(State("world"), 2);
}

TEST_F(Portals, TouchingTheEntryAgainFromInsideLeavesItMirrored)
{
    FlyUntil([] { return IsInPortal() && Level().worldPortal->GetNode().Position().x < 10; });
    for (LightPortal* light : Level().worldPortal->GetNode().AllInChildren<LightPortal>()) {
        if (light->isFirstLightPortal) {
            light->PlayerLightPortalDetection();
            Do("wait 0.2");
            // A touch that turned the light over once more would bring the scale back above 0.
            EXPECT_LT(light->GetNode().LocalScale().x, 0);
        }
    }
    EXPECT_TRUE(IsInPortal());
}

TEST_F(Portals, PoppedBubblesAreStillPoppedAfterARestart)
{
    // The portal is looked up on each call, so the same count works again after Quit. Bubbles
    // already inactive before the flight are counted too, which is why shipped serves as the base.
    const auto popped = [] {
        return std::ranges::count_if(Level().worldPortal->portalController->bubbles,
                                     [](const Ref<Bubble>& bubble) { return !bubble->GetNode().IsActiveSelf(); });
    };
    Tune("portalShield_2_BreakSpeed", kTooMuch);
    Do("wait 0.3");
    const auto shipped = popped();
    FlyUntil([] { return Level().isFullyGameOver; });
    Play().Step();
    const auto afterRun = popped();
    EXPECT_GT(afterRun, shipped + 20);

    Quit();
    Do("wait 0.3");
    // He may have touched a last bubble or two just after the gel was saved.
    EXPECT_NEAR(popped(), afterRun, 2);
}

TEST_F(Portals, AHeroWhoRollsThroughTheExitStaysOnTheGroundAndCanBeRevived)
{
    PackRacquet();
    FlyUntil([] { return IsInPortal() && Level().worldPortal->GetNode().Position().x < 0; });
    // The same height is expected at the end, to within 0.01, so the crossing may neither lift nor
    // drop him.
    Hero().GetNode().SetY(-3.5F);
    Hero().Die(TypeNPCDie::OnGround);
    Do("until status GameOver 10");
    EXPECT_EQ(State("world"), 2);
    EXPECT_NEAR(State("heroY"), -3.5, 0.01);
    Do("until status GameInProgress 10");
}

TEST_F(Portals, ARollThatEndsRightAtTheShieldStillGetsItsRevive)
{
    Tune("portalShield_1_BreakSpeed", kTooMuch);
    PackRacquet();
    Launch();
    Hero().Die(TypeNPCDie::OnGround);
    Do("until status GameOver 10");
    // The run has only just been launched, so the portal is enabled by hand and its shield moved
    // to the hero's x in place of a flight there.
    Level().worldPortal->SetEnabled(true);
    Play().Step();
    Node& shield = *Node::Find("Shield");
    shield.SetX(Hero().GetNode().Position().x);
    Do("until status GameInProgress 10");
}

TEST_F(Portals, ARevivedHeroWhoLiesAtTheFootOfTheExitShieldIsCarriedThroughIt)
{
    Tune("portalShield_2_BreakSpeed", kTooMuch);
    PackRacquet();
    EXPECT_EQ(FlyToDeath(), TypeNPCDie::OnPortal);
    ASSERT_TRUE(IsInPortal());
    // Touching the ground as he is sent off must not cost him his crossing.
    Hero().GetNode().SetY(Level().ground->Position().y + 0.5F);
    FlyUntil("world", 2);
    FlyUntil([] { return !Level().worldPortal->IsEnabled(); });
    EXPECT_EQ(Hero().GetCharacterTypeDie(), TypeNPCDie::None);
}

TEST_F(Portals, AMeerkatInHisBackpackLandsOnTheGrassBesideHimWhenAShieldThrowsHimOff)
{
    Tune("portalShield_1_BreakSpeed", kTooMuch);
    FlyUntil("hero", "NormalState");
    auto& meerkat =
        Template::Find("enemies/gift_meerkat").Instantiate(Hero().GetNode().Position()).Get<SuricataController>();
    meerkat.FollowCharacter();
    EXPECT_EQ(FlyToDeath(), TypeNPCDie::OnPortal);
    Do("until view GameOverView 10");
    ASSERT_EQ(meerkat.GetNode().Parent(), nullptr);
    // Where it stands after he has tumbled along the ground: on the grass, not in the air above him.
    EXPECT_NEAR(meerkat.GetNode().Position().y, Level().ground->Position().y + 0.9F, 0.15F);
}

TEST_F(Portals, StuckInTheGelHeShowsBesideTheLessonThatTellsHimWhy)
{
    Tune("bubbleSpeedCharReduction", 80);
    // These are 1.78, 1.33 and 2.33 times as wide as high; each is set before NewPlayer.
    for (const Vec2 size : {Vec2(1280, 720), Vec2(1024, 768), Vec2(1680, 720)}) {
        options.size = size;
        NewPlayer(20);
        Do("set Tutorial_LostGame2 0\nset Tutorial_Notif_Booster_CameraReady 0");
        EXPECT_EQ(FlyToDeath(), TypeNPCDie::IntoWorldPortal);
        Do("until view GameOverView 10\nwait 1.5");
        ASSERT_EQ(State("tutorial"), true);
        const nlohmann::json hero = State("heroBox");
        const Rect screen = CameraView::Interface().Visible();
        const Vec2 extent = screen.Size();
        // heroBox holds left, top, right and bottom as shares of the screen, with y counted
        // downwards, so the bottom gives min.y. On a screen from (-8, -4.5) to (8, 4.5), {0.25,
        // 0.5, 0.5, 1} becomes (-4, -4.5) to (0, 0).
        const Rect drawn{
            {screen.min.x + hero[0].get<float>() * extent.x, screen.max.y - hero[3].get<float>() * extent.y},
            {screen.min.x + hero[2].get<float>() * extent.x, screen.max.y - hero[1].get<float>() * extent.y}};
        EXPECT_FALSE(Overlap(BoxOf(*Ui().normalTutorial->GetNode().FindChild("Dialogue")), drawn))
            << size.x << "x" << size.y << ": " << hero.dump();
    }
}

// One thing in a portal that stops the hero: the tuning row and value that make it do so, and the
// death that follows. Both shields give OnPortal, so isInside is what tells the entry from the
// exit.
struct Obstacle {
    const char* name;
    const char* row;
    float value;
    TypeNPCDie death;
    bool isInside;
};

class PortalObstacle : public Journey, public testing::WithParamInterface<Obstacle> {
protected:
    void SetUp() override
    {
        Journey::SetUp();
        Tune(GetParam().row, GetParam().value);
    }
};

TEST_P(PortalObstacle, EndsTheRun)
{
    EXPECT_EQ(FlyToDeath(), GetParam().death);
    EXPECT_EQ(IsInPortal(), GetParam().isInside);
    Do("until view GameOverView 10");
    EXPECT_EQ(State("world"), 1);
}

TEST_P(PortalObstacle, GivesWayToARacquet)
{
    PackRacquet();
    // The racquet does not prevent the crash: the same death comes first, and the revive follows.
    EXPECT_EQ(FlyToDeath(), GetParam().death);
    // The gel must not take him a second time, but the shields stay as hard as they were.
    Tuning().bubbleSpeedCharReduction = 0;
    FlyUntil("world", 2);
    EXPECT_FALSE(Level().isRaquetBoosterUsed);
    FlyUntil([] { return !Level().worldPortal->IsEnabled(); });
    EXPECT_EQ(State("world"), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Each, PortalObstacle,
    testing::Values(Obstacle{"EntryShield", "portalShield_1_BreakSpeed", kTooMuch, TypeNPCDie::OnPortal, false},
                    Obstacle{"Gel", "bubbleSpeedCharReduction", 80, TypeNPCDie::IntoWorldPortal, true},
                    Obstacle{"ExitShield", "portalShield_2_BreakSpeed", kTooMuch, TypeNPCDie::OnPortal, true}),
    [](const auto& obstacle) { return obstacle.param.name; });

/// The hero has crashed into the entry shield of world 3, where a revive is always on offer.
class ReviveOffer : public Journey {
protected:
    static constexpr int kPurse = 1000;

    void SetUp() override
    {
        Journey::SetUp();
        Do(fmt::format("set alienCoins {}", kPurse));
        FlyUntil("world", 3);
        // Raised only now, as the value holds for the entry shields of earlier worlds too and
        // would have stopped him before world 3.
        Tuning().portalShield_1_BreakSpeed = kTooMuch;
        FlyToDeath();
        Do("until view ReviveView 10");
    }

    void ExpectFreeEnd()
    {
        Do("until view GameOverView 15");
        EXPECT_EQ(State("world"), 3);
        // Less than 1000 would mean that he paid for a revive he did not take.
        EXPECT_GE(Stored("alienCoins"), kPurse);
    }
};

TEST_F(ReviveOffer, PayingCarriesHimThroughThePortal)
{
    PressWhenReady("Revive");
    Do("until world 4 30");
    // The revive costs 299, which leaves 701 of the 1000.
    EXPECT_EQ(Stored("alienCoins"), kPurse - 299);
}

TEST_F(ReviveOffer, DecliningEndsTheRun)
{
    PressWhenReady("Decline");
    Do("wait 1");
    EXPECT_TRUE(Level().isFullyGameOver);
    ExpectFreeEnd();
}

TEST_F(ReviveOffer, LettingItRunOutEndsTheRun)
{
    Do("wait 4");
    // Left alone, the offer has to keep the run open for at least 4, while declining ends it
    // within 1.
    EXPECT_FALSE(Level().isFullyGameOver);
    ExpectFreeEnd();
}

} // namespace
} // namespace hk
