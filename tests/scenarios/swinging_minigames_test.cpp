/*
 * Plays the two minigames in which the hero swings, the spider's and the spaceship's, through
 * wins, falls, portals and endings at awkward moments. Prepare picks the special and Reach enters
 * its minigame; most tests then stop the spawners, so that the run adds nothing new. PlayOut plays
 * on to the end and SitOut lets it run out, after which ExpectHeroBack and the counts of wins and
 * coins tell how it went. SwingingMinigame runs the shared tests for both specials, and the
 * fixtures after it hold what is peculiar to one.
 */
#include "engine/core/enum_names.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "game/player/minigames/dron_control.h"
#include "game/player/minigames/spaceship_battery.h"
#include "game/player/minigames/spaceship_minigame_state.h"
#include "game/player/minigames/spider_dron.h"
#include "game/player/minigames/spider_minigame_state.h"
#include "game/run/enemies/spider_enemy.h"
#include "game/run/spawning/spawn_manager.h"
#include "scenarios/minigame_scenario.h"

namespace hk {
namespace {

using FinishType = BasePlayerState::PlayerStateFinishType;

// While he swings, the hero's node is a child of what he hangs from; in free flight it has no
// parent.
bool IsHanging()
{
    return Hero().GetNode().Parent() != nullptr;
}

class SwingingMinigame : public MinigameScenario, public testing::WithParamInterface<ProfileNames::specials> {
protected:
    void ExpectWinPaidOnce()
    {
        Reach();
        // Read only after the minigame is reached, so that coins picked up on the way there do not
        // count as its reward. The alien coins are compared exactly, so a prize paid twice would
        // fail.
        const int coins = Level().normalCoins;
        Spawns().StopSpawning();
        PlayOut();
        ExpectHeroBack();
        EXPECT_EQ(Wins(), 1);
        EXPECT_GT(Level().normalCoins, coins);
        EXPECT_EQ(Level().alienCoins, kPrize);
    }
};

INSTANTIATE_TEST_SUITE_P(Each, SwingingMinigame,
                         testing::Values(ProfileNames::specials::spider, ProfileNames::specials::spaceship),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

TEST_P(SwingingMinigame, IsWonAtItsFirstLevel)
{
    Prepare(GetParam());
    ExpectWinPaidOnce();
}

TEST_P(SwingingMinigame, IsWonAtItsTopLevelAndAtFullSpeed)
{
    Prepare(GetParam(), kTopLevel, 200);
    ExpectWinPaidOnce();
}

TEST_P(SwingingMinigame, TheTapThatClosesItsCardIsNoMove)
{
    Prepare(GetParam());
    // Clearing the flag makes the game show the special's card again, which holds time at a scale
    // of 0 until it is closed.
    Do(fmt::format("set Tutorial_{} 0", EnumName(GetParam())));
    Reach();
    Do("wait 2");
    EXPECT_EQ(State("timeScale"), 0);
    // Time runs again as soon as a tap has closed the card. Had the same tap reached the minigame
    // as well, he would have let go and would no longer hang a moment later.
    PlayUntil([] { return Time::Scale() > 0; }, 5);
    Do("wait 0.1");
    EXPECT_TRUE(IsHanging());
}

class SpiderMinigame : public MinigameScenario {
protected:
    /// Into the minigame, and off its first drone.
    void LetGo()
    {
        Prepare(Special::spider);
        Reach();
        Spawns().StopSpawning();
        Do("tap");
        ASSERT_FALSE(IsHanging());
    }

    void WaitForPickups()
    {
        // The pickups' appearance serves as the sign that the next drone has arrived: a web shot
        // before it catches nothing, and one shot after it holds.
        ASSERT_TRUE(Play().WaitUntil([] { return Node::FindOfType<Dron_Control>() != nullptr; }, 4));
    }
};

TEST_F(SpiderMinigame, AWebIsShotOnlyOnceTheDroneHasArrived)
{
    LetGo();
    EXPECT_EQ(Stored("gwen"), 1);
    Do("tap\nwait 0.4");
    EXPECT_FALSE(IsHanging());
    WaitForPickups();
    Do("tap\nwait 0.3");
    EXPECT_TRUE(IsHanging());
}

TEST_F(SpiderMinigame, WithoutTheJoystickNoDroneComes)
{
    LetGo();
    WaitForPickups();
    // The first tap shoots a web and hangs him, the second lets go, and the third finds no drone
    // to shoot at.
    Do("tap\nwait 0.3\ntap\nwait 1.2\ntap\nwait 0.2");
    EXPECT_EQ(Hero().spiderMinigameState->phaseCounter, 2);
    EXPECT_FALSE(IsHanging());
    EXPECT_EQ(Node::FindOfType<SpiderDron>(), nullptr);
    SitOut();
    ExpectHeroBack();
    EXPECT_EQ(Wins(), 0);
}

TEST_F(SpiderMinigame, APortalCutsItShort)
{
    Prepare(Special::spider);
    Reach();
    CutShortByPortal();
    ExpectHeroBack();
    EXPECT_EQ(Node::FindOfType<SpiderEnemy>(), nullptr);
}

TEST_F(SpiderMinigame, ASpiderCarriedIntoAShieldCrashesThereAndEndsIt)
{
    Prepare(Special::spider);
    Reach();
    Spawns().StopSpawning();
    const int starts = Starts();
    // He hangs still, and a shield stands just in reach of the spider, which rides ahead of him, and out of his.
    Node::FindOfType<SpiderDron>()->isSwinging = false;
    const float spiderReach = Node::FindOfType<SpiderEnemy>()->GetNode().Get<Collider>().GetBounds().Max().x;
    const float heroReach = Hero().GetNode().Get<Collider>().GetBounds().Max().x;
    ASSERT_GT(spiderReach, heroReach);
    // Set up far ahead at x 100, where it touches nobody while its bounds are measured.
    Node& shield = *Template::Find("portals/light_portal")
                        .Instantiate({100, 0, 0})
                        .FindChild("Shield")
                        ->FindChild("Shield Trigger");
    // Puts the shield's near edge halfway between the two reaches. With the spider reaching to 14
    // and the hero to 10, the edge comes to stand at 12, so it overlaps the spider by 2 and stays
    // 2 clear of him.
    const float gap = (spiderReach + heroReach) / 2 - shield.Get<Collider>().GetBounds().Min().x;
    shield.SetPosition(shield.Position() + Vec3(gap, 0, 0));

    Do("wait 0.2");
    EXPECT_EQ(Node::FindOfType<SpiderEnemy>(), nullptr);
    EXPECT_NE(Node::Find("Monster_CrashOnPortal"), nullptr);
    ExpectHeroBack();
    // An unchanged count shows that the crash ended this minigame without starting another.
    EXPECT_EQ(Starts(), starts);
    EXPECT_EQ(Wins(), 0);
}

TEST_F(SpiderMinigame, AShotThatIsCutShortHangsHimFromNothing)
{
    LetGo();
    WaitForPickups();
    // He stands still, so the web's end is at his hand both when it leaves and when it is called back.
    Hero().DisablePhysics();
    Node::FindOfType<SpiderEnemy>()->LaunchSpiderWeb(*Hero().spiderMinigameState);
    // No frame passes between the launch and this ending, so the web is still on its way when the
    // state it was shot for is over.
    Hero().FinishCurrentState(FinishType::Incomplete_Fast);
    Do("wait 0.1");
    ExpectHeroBack();
}

TEST_F(SpiderMinigame, AnUntouchedSpiderTakesItsDroneAndWebAway)
{
    Hover();
    Spawns().StopSpawning();
    const Ref<Node> spider = Template::Find("minigames/spider/pickup").Instantiate({10, 6, 0});
    // The Ref turns false once the spider's node is destroyed. The drone and the web get one more
    // frame to follow it.
    EXPECT_TRUE(Play().WaitUntil([spider] { return !spider; }, 10));
    Play().Step();
    EXPECT_EQ(Node::FindOfType<SpiderDron>(), nullptr);
    EXPECT_EQ(Node::Find("SpiderWeb"), nullptr);
}

/// The parameter switches the second way of swinging on.
class SpaceshipMinigame : public MinigameScenario, public testing::WithParamInterface<bool> {
protected:
    void Board()
    {
        Prepare(Special::spaceship);
        // The switch has to be set before Reach, so that it is already in place when the minigame
        // begins.
        Do(fmt::format("set isEnableSecondSpaceshipMechanic {}", GetParam() ? 1 : 0));
        Reach();
        Spawns().StopSpawning();
    }
};

INSTANTIATE_TEST_SUITE_P(Swings, SpaceshipMinigame, testing::Bool(),
                         [](const auto& info) { return info.param ? "AroundAPoint" : "OnTheSpot"; });

TEST_P(SpaceshipMinigame, ThreePacksWinIt)
{
    Board();
    PlayOut();
    EXPECT_EQ(Wins(), 1);
    ExpectHeroBack();
    EXPECT_EQ(Level().alienCoins, kPrize);
}

TEST_P(SpaceshipMinigame, ItFallsWhenTheSwingRunsOut)
{
    Board();
    SitOut();
    ExpectHeroBack();
    // A battery that he had already taken may still be shrinking away.
    EXPECT_TRUE(Play().WaitUntil([] { return Node::FindOfType<SpaceshipBattery>() == nullptr; }, 1));
    EXPECT_EQ(Node::Find("Minigame_System"), nullptr);
}

TEST_P(SpaceshipMinigame, OpenAirAfterOnePackPaysSpeedButNoPrize)
{
    Board();
    const float speed = Level().currentSpeed;
    // Raises the ceiling, so that the pack's rush is not cut off by the run's top speed and can be
    // measured.
    Level().maximumSpeed += 500;
    // Going 40 above the starting speed is the sign that a pack has been taken and its rush is on.
    PlayUntil([speed] { return Level().currentSpeed > speed + 40; });
    // The swing begins level, where there is no pack.
    ASSERT_TRUE(Play().WaitUntil(IsHanging, 1));
    Do("tap");
    SitOut();
    ExpectHeroBack();
    EXPECT_EQ(Wins(), 0);
    EXPECT_EQ(Level().alienCoins, 0);
    EXPECT_GT(Level().currentSpeed, speed + 7);
    // He keeps a part of the pack's speed, between 7 and 35 above the start, but not the rush
    // itself, which went past 40.
    EXPECT_LT(Level().currentSpeed, speed + 35);
}

TEST_P(SpaceshipMinigame, AnEndingDuringTheFlightBackLeavesNoRushBehind)
{
    Board();
    Level().maximumSpeed += 500;
    const float speed = Level().currentSpeed;
    // Counts one pack as collected without a flight to it, then ends the state within the same
    // frame, while its rush is only beginning.
    Hero().spaceshipMinigameState->AddCollectedItems(1);
    Hero().GetNode().SetX(0);
    Hero().FinishCurrentState(FinishType::Incomplete_Ground);
    SitOut();
    ExpectHeroBack();
    // The margin of 25 lies well below the 40 that a pack's rush exceeds, so a rush left running
    // would show here.
    EXPECT_LT(Level().currentSpeed, speed + 25);
}

TEST_P(SpaceshipMinigame, APortalCutsItShort)
{
    Board();
    CutShortByPortal();
    ExpectHeroBack();
}

} // namespace
} // namespace hk
