/*
 * Checks how enemies die, pay, return and react to the hero, in an Arena that gives the tests the
 * hero, the level and the tuning values. Most tests place an enemy, act on it, let game time pass
 * and compare the level's counters, coins or speed with values read beforehand. Respawn switches
 * the same object off and on again, so anything left over from its earlier life shows up.
 */
#include "engine/physics/collider.h"
#include "game/data/data_manager.h"
#include "game/run/collectables/candy.h"
#include "game/run/collectables/coin.h"
#include "game/run/enemies/fake_enemy.h"
#include "game/run/enemies/rocket_enemy.h"
#include "game/run/enemies/sharp_teeth_enemy.h"
#include "game/run/enemies/sick_enemy.h"
#include "game/run/enemies/suricata_controller.h"
#include "game/run/enemies/suricata_flag.h"
#include "game/run/game_control.h"
#include "scenarios/arena.h"

namespace hk {
namespace {

using Enemies = Arena;

constexpr Vec3 kAside{5, 8, 0};

// Counts the children by name instead of looking for one, so that a second sign left on the enemy
// is noticed.
int SignsOn(const Component& enemy)
{
    const auto children = enemy.GetNode().Children();
    return static_cast<int>(std::count_if(children.begin(), children.end(),
                                          [](const Node* child) { return child->name == "Special_Warning"; }));
}

// The node is moved while it is inactive, so it wakes at kAside wherever its last life ended.
void Respawn(const Component& enemy)
{
    enemy.GetNode().SetActive(false);
    enemy.GetNode().SetPosition(kAside);
    enemy.GetNode().SetActive(true);
}

TEST_F(Enemies, EachKindCountsItsKillsButNotItsCrashesAndComesBackWhole)
{
    // Pointers to members let one loop read a different counter for each kind, through
    // Level().*counter.
    const std::pair<const char*, int RunStatistics::*> kinds[] = {
        {"enemies/walker", &RunStatistics::purpleEnemiesHitCounter},
        {"enemies/flyer", &RunStatistics::orangeEnemiesHitCounter},
        {"enemies/bomb", &RunStatistics::bombEnemiesHitCounter},
        {"enemies/money", &RunStatistics::moneyEnemiesHitCounter},
        {"enemies/rocket_air", &RunStatistics::rainbowEnemiesHitCounter},
        {"enemies/biter_normal", &RunStatistics::biter_NormalEnemiesHitCounter},
        {"enemies/biter_silver", &RunStatistics::biter_SilverEnemiesHitCounter},
        {"enemies/biter_king", &RunStatistics::biter_KingEnemiesHitCounter},
        {"enemies/sick", &RunStatistics::yellowEnemiesHitCounter},
    };
    for (const auto& [name, counter] : kinds) {
        SCOPED_TRACE(name);
        const int before = Level().*counter;
        BaseEnemy& enemy = Place(name, kAside);
        // This death by the player must add one to the counter. The later one, with no killer and
        // OnPortal, must add nothing, so the total ends at before + 1 and not before + 2.
        enemy.Die(&Hero(), TypeNPCDie::ByPlayer, true);
        Play().Wait(0.2);
        EXPECT_FALSE(enemy.GetNode().IsActive());

        Respawn(enemy);
        EXPECT_FALSE(enemy.IsDie());
        EXPECT_TRUE(enemy.GetNode().Get<Collider>().IsEnabled());
        // The body is given 0.4 seconds to reach its full size; the comparison with 1 is exact.
        Do("wait 0.4");
        EXPECT_EQ(enemy.GetNode().FindChild("Body")->WorldScale(), Vec3(1));
        enemy.Die(nullptr, TypeNPCDie::OnPortal, true);
        EXPECT_FALSE(enemy.GetNode().IsActive());
        EXPECT_EQ(Level().*counter, before + 1);
    }
    // The pieces of the last death get 0.6 seconds to vanish; a node named Remains found after
    // that was never cleared away.
    Play().Wait(0.6);
    EXPECT_EQ(Node::Find("Remains"), nullptr);
}

TEST_F(Enemies, ABlastKillsTheCommonEnemiesAroundAndPaysOnlyForTheHarmless)
{
    BaseEnemy& bomb = Place("enemies/bomb", kAside);
    // The distances decide who is hit: the flyer and the sick enemy stand 2 units from the bomb,
    // the meerkat 1 and the second flyer 4. The two at 2 die, the one at 4 is out of reach, and
    // the meerkat is spared although it is the nearest.
    const BaseEnemy& flyer = Place("enemies/flyer", kAside + Vec3(2, 0, 0));
    const BaseEnemy& sick = Place("enemies/sick", kAside + Vec3(-2, 0, 0));
    const BaseEnemy& meerkat = Place("enemies/gift_meerkat", kAside + Vec3(0, 1, 0));
    const BaseEnemy& distant = Place("enemies/flyer", kAside + Vec3(4, 0, 0));
    const int coins = Level().normalCoins;
    const float speed = Level().currentSpeed;

    bomb.Die(&Hero(), TypeNPCDie::ByPlayer, true);

    EXPECT_FALSE(flyer.GetNode().IsActive());
    EXPECT_FALSE(sick.GetNode().IsActive());
    EXPECT_TRUE(meerkat.GetNode().Get<Collider>().IsLive());
    EXPECT_TRUE(distant.GetNode().IsActive());
    // An exact sum: coins from the bomb or from the sick enemy would break it, as would a second
    // payment for the flyer.
    EXPECT_EQ(Level().normalCoins, coins + flyer.Coins());
    EXPECT_EQ(Level().currentSpeed, speed + flyer.Velocity());
}

TEST_F(Enemies, ABiterBitesAgainAfterAMissButNeverAfterAHit)
{
    auto& biter = Place<SharpTeethEnemy>("enemies/biter_normal", kAside);
    // With its own movement stopped, the biter's distance from the hero is set by standAt alone.
    biter.StopMovement();
    // With these two values a bite takes exactly 3 from the speed, which is what the test expects
    // below.
    Tuning().teethEnemyPenaltySpeed = 3;
    Tuning().generalSpeedTeethEnemyPenalty = 1;
    const auto standAt = [&](Vec3 offset, double seconds) {
        HoldHero();
        biter.GetNode().SetPosition(kHero + offset);
        Play().Wait(seconds);
    };
    const Vec3 near{3, 0, 0};
    const Vec3 far{10, 0, 0};

    // The first approach is a miss: at 3 units the biter becomes ready, and a second spent 10
    // units away makes it unready without a touch.
    standAt(near, 0.1);
    EXPECT_TRUE(biter.canAttack);
    standAt(far, 1);
    EXPECT_FALSE(biter.canAttack);

    // Read after the miss, so the loss of 3 belongs to the hit alone.
    const float speed = Level().currentSpeed;
    standAt(near, 0.1);
    ASSERT_TRUE(biter.canAttack);
    standAt({}, 0.1);
    EXPECT_EQ(Level().currentSpeed, speed - 3);
    EXPECT_TRUE(biter.GetNode().IsActive());
    // The same retreat and approach that made the biter ready after its miss must leave it unready
    // after its hit.
    standAt(far, 1);
    standAt(near, 0.1);
    EXPECT_FALSE(biter.canAttack);
}

TEST_F(Enemies, AWarningSignNeitherPilesUpNorOutlastsTheFirstMeeting)
{
    auto& biter = Place<SharpTeethEnemy>("enemies/biter_king", kAside);
    // Placing and respawning wake the biter twice, yet one sign is expected.
    Respawn(biter);
    Play().Step();
    EXPECT_EQ(SignsOn(biter), 1);

    // Once this biter has attacked, it comes back without a sign. A biter of another kind has not
    // been met yet and still gets its own.
    biter.Attack();
    Respawn(biter);
    Play().Step();
    EXPECT_EQ(SignsOn(biter), 0);
    EXPECT_EQ(SignsOn(Place("enemies/biter_silver", kAside)), 1);
}

TEST_F(Enemies, ASickEnemySneezesOnItsBeatAndPaysNothingMeanwhile)
{
    auto& sick = Place<SickEnemy>("enemies/sick", kAside);
    // The beat of an earlier life must not carry over.
    Respawn(sick);
    sick.StopMovement();
    // Gives the seconds until the state is reached. If it never comes, the wait ends at its limit
    // of 5 seconds, and that result fails each of the bounds below.
    const auto secondsUntil = [&](SickEnemy::SickEnemyState state) {
        const double start = Play().Elapsed();
        Play().WaitUntil([&] { return sick.GetCurrentState() == state; }, 5);
        return Play().Elapsed() - start;
    };

    // The full beat is 2 seconds of Idle and 0.5 of Attack, with 0.05 allowed for the length of a
    // step. Coins are 0 during Attack and return with Idle.
    EXPECT_LE(secondsUntil(SickEnemy::SickEnemyState::Attack), 2.05);
    EXPECT_EQ(sick.Coins(), 0);
    EXPECT_NEAR(secondsUntil(SickEnemy::SickEnemyState::Idle), 0.5, 0.05);
    EXPECT_GT(sick.Coins(), 0);
    EXPECT_NEAR(secondsUntil(SickEnemy::SickEnemyState::Attack), 2, 0.05);
}

TEST_F(Enemies, ARocketKilledWhileItShrinksComesBackFullSize)
{
    auto& rocket = Place<RocketEnemy>("enemies/rocket_air", kAside);
    const std::size_t parts = rocket.GetNode().Children().size();
    rocket.DieParticleWhileMovingUp(0.25F);
    Play().Wait(0.05);
    // The kill comes 0.05 seconds after the shrinking was started, so it interrupts it. Neither
    // the reduced scale nor a lost or added child may carry over into the next life.
    rocket.Die(&Hero(), TypeNPCDie::ByPlayer, true);
    Play().Wait(0.4);
    Respawn(rocket);
    EXPECT_EQ(rocket.GetNode().LocalScale(), Vec3(1));
    EXPECT_EQ(rocket.GetNode().Children().size(), parts);
}

TEST_F(Enemies, ADummyIsThrownOutOfTheScreenAndDestroyed)
{
    // The Ref turns false once its node is destroyed, which lets the last check ask about a node
    // that is gone.
    const Ref<Node> dummy = Node::Create("Dummy");
    dummy->SetPosition(kHero);
    dummy->Add<FakeEnemy>();
    Do("wait 0.2");
    // The throw is followed in stages: above the hero after 0.2 seconds, left of -11 after 1.4,
    // and destroyed by 1.6.
    EXPECT_GT(dummy->Position().y, kHero.y + 1);
    Do("wait 1.2");
    EXPECT_LT(dummy->Position().x, -11);
    Do("wait 0.2");
    EXPECT_FALSE(dummy);
}

TEST_F(Enemies, ATouchedMeerkatIsCaughtOnceAndRidesInTheBackpack)
{
    const auto& meerkat = Place<SuricataController>("enemies/gift_meerkat", kHero + Vec3(3, 0, 0));
    // Waits for the hit animation to end, for 5 seconds at most, before the half second that the
    // meerkat has to reach the backpack.
    ASSERT_TRUE(Play().WaitUntil([&] { return meerkat.isHitAnimationCompleted; }, 5));
    Play().Wait(0.5);
    EXPECT_EQ(meerkat.GetNode().Parent(), Hero().backpack.Get());
    // The meerkat stays with the hero after the catch, so a count of exactly 1 shows that lasting
    // contact does not catch it again.
    EXPECT_EQ(Level().dunekindsHitCounter, 1);
}

TEST_F(Enemies, AtGameOverTheLivingTurnBackAndTheRecordFlagFloatsAway)
{
    const Node& flyer = Place("enemies/flyer", kAside).GetNode();
    auto& flag = Place<SuricataFlag>("enemies/record_flag", {8, 0, 0});
    // The delay of 10 seconds outlasts the 4.6 seconds that this test runs, so the results do not
    // come in between.
    Game().GameOver(/*gameOverViewDelay=*/10);
    Play().Wait(0.5);
    EXPECT_GT(flyer.Position().x, kAside.x);
    EXPECT_NEAR(flag.GetNode().Position().x, 8, 0.3);
    Play().Wait(3);
    EXPECT_FALSE(flag.GetNode().IsActive());

    // The flag had switched itself off; MoveDown must wake it and bring it to rest 3 units above
    // the hero.
    flag.MoveDown(0, 1);
    Play().Wait(1.1);
    EXPECT_TRUE(flag.GetNode().IsActive());
    EXPECT_NEAR(glm::distance(flag.GetNode().Position(), kHero + Vec3(0, 3, 0)), 0, 0.01);
}

TEST_F(Enemies, OnlyAlienCoinsAndCandyCountOutsideTheMinigames)
{
    // The fraction is dropped and not rounded: 2.9 points add 2 to the candies counter.
    Tuning().candiesMidTier.points = 2.9F;
    const int coins = Level().normalCoins;
    // The Refs tell the two coins apart afterwards: the burst coin is destroyed within the 1.5
    // seconds, while the path coin still exists although it lies on the hero. Neither changes the
    // normal coins.
    const Ref<Coin> burst = Place<Coin>("effects/coin/gold", kAside);
    const Ref<Coin> path = Place<Coin>("items/path_coin", kHero);
    Place<Coin>("effects/coin/monster", kAside).coinsToAdd = 3;
    Place<Candy>("items/candy_mid", kHero);
    Play().Wait(1.5);

    EXPECT_FALSE(burst);
    EXPECT_TRUE(path);
    EXPECT_EQ(Level().normalCoins, coins);
    EXPECT_EQ(Level().alienCoins, 3);
    EXPECT_EQ(Level().candiesCounter, 2);
}

} // namespace
} // namespace hk
