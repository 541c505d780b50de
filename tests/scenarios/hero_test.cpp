/*
 * Plays short scripted scenes against the hero of a run and checks how he bounces, smashes, rides
 * enemies, dies and revives. Each scene starts from one prepared state: past his first bounce,
 * held still, smash ready, at cruising speed. A test then drops him or places enemies beside him,
 * sends input through Do, and reads the outcome from his vertical speed, his height and his state.
 * After a bounce the smash has to recharge, so tests that smash again hold him and wait
 * PowerSmashRate first.
 */
#include "engine/engine.h"
#include "engine/physics/body.h"
#include "game/data/data_manager.h"
#include "game/run/portals/world_portal.h"
#include "scenarios/arena.h"

#include <fmt/format.h>

namespace hk {
namespace {

constexpr float kRestingY = -3.5F;
constexpr float kWalkerY = -3.95F;
constexpr float kSmashSpeed = 19;
constexpr float kCruise = 20;

/// The hero past his first bounce, hanging still at a safe speed with his smash ready.
class HeroArena : public Arena {
protected:
    void SetUp() override { Start("Default"); }

    void Start(std::string_view mechanic)
    {
        // The scene and the two stored values are set before Arena::SetUp runs, so the mechanic is
        // already chosen when the arena is prepared.
        options.scene = "MainScene";
        Do(fmt::format("set GamesSessionsFullyCompleted 5\nset Char_Mechanic \"{}\"", mechanic));
        Arena::SetUp();
        Hero().Bounce(0);
        HoldHero();
        Play().Wait(Hero().PowerSmashRate());
        // Set after the wait, so the test begins at exactly this speed whatever the run did
        // meanwhile.
        Level().currentSpeed = kCruise;
    }

    static float Y() { return Hero().GetNode().Position().y; }
    static float Climb() { return Hero().GetBody().velocity.y; }
    static bool IsSmashing() { return Climb() <= -kSmashSpeed; }
    static bool IsDead() { return Hero().GetCharacterTypeDie() != TypeNPCDie::None; }

    static void DropFrom(float y)
    {
        // The false does not freeze him: the tests count on him falling, and bouncing, right after
        // this.
        Hero().GetNode().SetY(y);
        Hero().EnablePhysics(false);
    }

    // Any upward speed counts as a bounce, so he has to be falling or smashing when this is
    // called.
    bool Bounces(double seconds = 2)
    {
        return Play().WaitUntil([] { return Climb() > 0; }, seconds);
    }

    // The x is an offset from the hero, while y is an absolute height in the world.
    template <class T = BaseEnemy>
    T& Stand(std::string_view name, float besideHero, float y = kWalkerY)
    {
        T& enemy = Place<T>(name, {kHero.x + besideHero, y, 0});
        enemy.StopMovement();
        return enemy;
    }
};

class HoldArena : public HeroArena {
protected:
    // Starts nothing, so that each test can call Start with its own mechanic.
    void SetUp() override {}
};

TEST_F(HeroArena, APressSmashesAtOnceUnlessHeIsTooHighOrStillResting)
{
    Hero().GetNode().SetY(20);
    Do("tap");
    EXPECT_FALSE(IsSmashing());

    DropFrom(-0.5F);
    Do("down");
    EXPECT_TRUE(IsSmashing());
    Do("up");
    ASSERT_TRUE(Bounces());
    HoldHero();
    // A tenth of a second after the bounce the smash is still recharging, so this tap must do
    // nothing.
    Do("wait 0.1\ntap");
    EXPECT_FALSE(IsSmashing());
    Play().Wait(Hero().PowerSmashRate());
    Do("tap");
    EXPECT_TRUE(IsSmashing());
}

TEST_F(HoldArena, AShortPressSmashesOnReleaseEvenWithinOneFrame)
{
    Start("StayInAir");
    Do("down\nwait 0.2");
    EXPECT_FALSE(IsSmashing());
    Do("up");
    EXPECT_TRUE(IsSmashing());

    DropFrom(-2);
    ASSERT_TRUE(Bounces());
    HoldHero();
    Play().Wait(Hero().PowerSmashRate());
    // Sent straight to the engine, with no wait before the release, so that both can fall within
    // one frame.
    Engine::Current().Send({InputEvent::Kind::Down, {640, 360}});
    Play().Up();
    EXPECT_TRUE(IsSmashing());
}

TEST_F(HoldArena, AHoverRisesUntilItRunsOutAndThenSmashes)
{
    Start("StayInAir");
    // The hover must last past 1.7 seconds and turn into a smash by about 1.9.
    Do("down\nwait 1.7");
    EXPECT_FALSE(IsSmashing());
    ASSERT_TRUE(Play().WaitUntil(IsSmashing, 0.2));
    EXPECT_NEAR(Y(), kHero.y + 8.25F, 0.3F);
}

TEST_F(HoldArena, ASurfRidesThroughWalkersAndBombsAndEndsInABounce)
{
    Start("SkySurf");
    Stand("enemies/walker", 0);
    Do("down\nwait 0.7");
    EXPECT_NEAR(Y(), -1.6F, 0.2F);

    const BaseEnemy& bomb = Stand("enemies/bomb", 0, -2.5F);
    Do("wait 0.1");
    EXPECT_TRUE(bomb.IsDie() || !bomb.GetNode().IsActive());
    EXPECT_EQ(State("hero"), "NormalState");
    Do("up");
    EXPECT_GT(Climb(), 0);
}

TEST_F(HoldArena, ASurfThatBouncesOffASickFlyerGivesHimBackToGravity)
{
    Start("SkySurf");
    Stand("enemies/sick", 0, -1);
    Do("down");
    ASSERT_TRUE(Bounces(1));
    EXPECT_EQ(Hero().GetBody().gravityScale, Hero().normalGravityScale);
}

TEST_F(HeroArena, ASmashClearsTheCrowdButSparesThoseBesideABiter)
{
    const int coins = Level().normalCoins;
    // Four walkers stand here but three pay: the one 4 units away is out of the smash's reach.
    for (const float x : {0.0F, -1.9F, 1.9F, 4.0F}) {
        Stand("enemies/walker", x);
    }
    DropFrom(2);
    Do("tap");
    ASSERT_TRUE(Bounces());
    EXPECT_EQ(Level().normalCoins, coins + 3 * ToInt(Tuning().normalGroundEnemyRewardCoins));

    HoldHero();
    Play().Wait(Hero().PowerSmashRate());
    const float speed = Level().currentSpeed;
    // At 1.9 this walker stands where the first smash still killed, so its survival is due to the
    // biter.
    const BaseEnemy& bystander = Stand("enemies/walker", 1.9F);
    Stand("enemies/biter_normal", 0);
    DropFrom(2);
    Do("tap");
    ASSERT_TRUE(Bounces());
    EXPECT_LT(Level().currentSpeed, speed);
    EXPECT_FALSE(bystander.IsDie());
}

TEST_F(HeroArena, ARocketTakesOverFromABombAndBothPay)
{
    const int coins = Level().normalCoins;
    const int reward = Stand("enemies/bomb", 0).Coins() + Stand("enemies/rocket_air", 0, 1).Coins();
    DropFrom(-1.5F);
    Do("until hero BombEnemyState 1\nuntil hero RocketEnemyState 1\nuntil hero NormalState 3");
    EXPECT_EQ(Level().normalCoins, coins + reward);
    EXPECT_GT(Climb(), 0);
    EXPECT_EQ(Hero().GetNode().FindInChildren<BaseEnemy>(), nullptr);
}

TEST_F(HeroArena, DeathEndsARideThatAPortalLeftRunning)
{
    Stand("enemies/rocket_air", 0, kHero.y);
    Do("until hero RocketEnemyState 1\nwait 0.3");
    Hero().ResetState();
    Hero().Die(TypeNPCDie::IntoWorldPortal);
    // He must hang at exactly this height for two seconds; a ride still running would move him.
    const float y = Y();
    Do("wait 2");
    EXPECT_EQ(Y(), y);
}

TEST_F(HeroArena, ACancelledBounceDoesNotDropHimThroughTheGround)
{
    DropFrom(-2);
    ASSERT_TRUE(Bounces());
    // This puts him at -3.6, just below his resting height, while he is still rising from the
    // bounce.
    DropFrom(kRestingY - 0.1F);
    EXPECT_TRUE(Bounces(0.1));
}

TEST_F(HeroArena, TheGroundKillsAtTheWholeMinimumSpeedAndTheDeadCannotSmash)
{
    // The fraction must not save him: with a minimum of 10, a speed of 10.9 would still be fatal.
    Level().currentSpeed = Level().minimumSpeed + 0.9F;
    DropFrom(10);
    ASSERT_TRUE(Play().WaitUntil(IsDead, 2));
    // Back in the normal state and at his usual height, he has nothing but his death to stop the
    // smash.
    Hero().currentState = PlayerController::CharacterState::NormalState;
    Hero().GetNode().SetY(kHero.y);
    Do("wait 0.1\ntap");
    EXPECT_FALSE(IsSmashing());
}

TEST_F(HeroArena, AFatalBiteThatHeSurvivesGivesHisSmashBack)
{
    Level().currentSpeed = Level().minimumSpeed;
    const Ref<BaseEnemy> biter = Stand("enemies/biter_normal", 0);
    DropFrom(0);
    Do("tap");
    ASSERT_TRUE(Bounces());
    ASSERT_TRUE(Hero().npcDiedBySharpTeethEnemy);

    // With the biter gone and the speed restored, the next fall meets plain ground and is not
    // fatal.
    biter->GetNode().SetActive(false);
    Level().currentSpeed = kCruise;
    DropFrom(-3);
    ASSERT_TRUE(Bounces());
    HoldHero();
    Play().Wait(Hero().PowerSmashRate());
    Do("tap");
    EXPECT_TRUE(IsSmashing());
}

TEST_F(HeroArena, ASecondReviveWaitsForHimToLand)
{
    // The second pass shows that nothing left over from the first revive lets him skip the
    // landing.
    for (int revive = 0; revive < 2; ++revive) {
        HoldHero();
        Hero().GetNode().SetY(12);
        Level().isRaquetBoosterUsed = true;
        Hero().Die(TypeNPCDie::OnPortal);
        ASSERT_TRUE(Play().WaitUntil([] { return !IsDead(); }, 12));
        // He died at a height of 12, so being this low at the moment of revival proves that he
        // came down first.
        EXPECT_LT(Y(), -3);
        EXPECT_GT(Level().currentSpeed, 85);
        Do("wait 0.2");
        EXPECT_TRUE(Level().forceCrossingPortalShield);
    }
}

TEST_F(HeroArena, InsideThePortalTheRevivesGraceLastsOnlyWhileHeRises)
{
    Level().worldPortal->IsWorldPortalOpen = true;
    Level().isRaquetBoosterUsed = true;
    Hero().Die(TypeNPCDie::OnPortal);
    ASSERT_TRUE(Play().WaitUntil([] { return !IsDead(); }, 10));
    Do("wait 0.2");
    EXPECT_TRUE(Level().forceCrossingPortalShield);

    // Dropped again, he must meet the ground and bounce, so the grace no longer carries him.
    DropFrom(-2);
    EXPECT_TRUE(Bounces(1));
}

} // namespace
} // namespace hk
