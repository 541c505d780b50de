/*
 * Plays the minigames inside a run and checks how they begin, end and pay. Parameterised fixtures
 * put the same questions to several of them: won, lost, cut short, or stopped for a card. Single
 * tests cover the plane's grip, the unlocking chain, the wingsuit's bounce and the jetpack's duel.
 * Nearly all call `Prepare` and `Reach` first, then play by finger or end the hero's state by hand
 * and look at the counters, the coins and his body.
 */
#include "engine/core/time.h"
#include "engine/physics/body.h"
#include "engine/render/drawable.h"
#include "game/data/data_manager.h"
#include "game/player/minigames/spider_minigame_state.h"
#include "game/player/minigames/wingsuit_minigame_state.h"
#include "game/run/enemies/base_enemy.h"
#include "game/run/spawning/spawn_manager.h"
#include "scenarios/minigame_scenario.h"

namespace hk {
namespace {

using Finish = PlayerController::PlayerStateFinishType;
using Special = ProfileNames::specials;

class FlyingMinigame : public MinigameScenario, public testing::WithParamInterface<Special> {
protected:
    /// A person does not win every time. `watch` sees every frame of each play.
    void Win(const std::function<void()>& watch = [] {})
    {
        // Up to three tries, ending with the first win. `Wins` reads the level, so it is not asked
        // before the first `Reach`.
        for (int play = 0; play < 3 && (play == 0 || Wins() == 0); ++play) {
            Reach();
            // Taken anew for each try, so that the coins are compared with those before the
            // winning play and not before a lost one.
            coinsBefore = Level().normalCoins;
            PlayOut(watch);
        }
        // A failure here returns from `Win` alone, and the test goes on to its next check.
        ASSERT_EQ(Wins(), 1);
    }

    void ExpectPaidOnce()
    {
        EXPECT_GT(Level().normalCoins, coinsBefore);
        ExpectHeroBack();
        Play().WaitUntil([] { return Level().alienCoins > 0; }, 3);
        // The first alien coins have landed by now. One more second gives a second payment time to
        // show, which would make 14 of the 7.
        Do("wait 1");
        EXPECT_EQ(Level().alienCoins, kPrize);
        EXPECT_EQ(Wins(), 1);
    }

    int coinsBefore = 0;
};

INSTANTIATE_TEST_SUITE_P(Each, FlyingMinigame, testing::Values(Special::wingsuit, Special::jetPack, Special::airplane),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

TEST_P(FlyingMinigame, IsWonAtItsFirstLevel)
{
    Prepare(GetParam());
    Win();
    ExpectPaidOnce();
}

TEST_P(FlyingMinigame, IsWonAtItsTopLevelAndAtFullSpeed)
{
    // The highest upgrade, with the speed limit at 200 instead of 32.
    Prepare(GetParam(), kTopLevel, 200);
    Win();
    ExpectPaidOnce();
}

TEST_P(FlyingMinigame, TheBurstOfSpeedOfAWinDrainsAwayOnTheReadout)
{
    // Over the limit the decay shows the speed ten times a second; nothing else may leave the readout behind.
    Prepare(GetParam());
    // When the readout began to disagree with the level, or -1 while the two agree.
    float staleSince = -1;
    float longestStale = 0;
    Win([&] {
        // The readout shows the speed without its fraction and 70 higher: 32.6 reads as 102.
        if (ReadSpeed().speed == static_cast<int>(Level().currentSpeed) + 70) {
            staleSince = -1;
        } else if (staleSince < 0) {
            staleSince = Time::Now();
        } else {
            longestStale = std::max(longestStale, Time::Now() - staleSince);
        }
    });
    // A little more than the 0.1 s between two refreshes, so one missed refresh already fails.
    EXPECT_LT(longestStale, 0.15F);
}

TEST_P(FlyingMinigame, IsLostWithoutATap)
{
    Prepare(GetParam());
    Reach();
    // He must enter at a fair speed, so that the loss comes from the missing taps and not from a
    // crawl.
    EXPECT_GE(Level().currentSpeed, 25);
    SitOut();
    ExpectHeroBack();
    EXPECT_EQ(Starts(), 1);
    EXPECT_EQ(Wins(), 0);
    EXPECT_EQ(Level().alienCoins, 0);
}

TEST_P(FlyingMinigame, IsCutShortByAPortal)
{
    Prepare(GetParam());
    Reach();
    CutShortByPortal();
    ExpectHeroBack();
    EXPECT_EQ(Level().alienCoins, 0);
}

TEST_P(FlyingMinigame, StopsForItsCardTheFirstTime)
{
    Prepare(GetParam());
    const std::string seen = fmt::format("Tutorial_{}", EnumName(GetParam()));
    // `Prepare` marks all tutorials as done, so this one has to be made due again after it.
    Do("set " + seen + " 0");
    Reach();
    Do("until tutorial true 3\nwait 2");
    // The game stands still for as long as the card is open, two seconds later too. Closing it
    // stores the lesson and leaves the minigame running.
    EXPECT_EQ(State("timeScale"), 0);
    EXPECT_TRUE(Shows("Tap "));
    Do("press CloseCard\nuntil tutorial false 2");
    EXPECT_EQ(Stored(seen), 1);
    EXPECT_TRUE(Hero().isRunningMinigame);
}

/// As a death, a light portal's shield or an enemy of higher rank ends it: nothing else gives him his gravity back.
class CutShortMinigame : public MinigameScenario, public testing::WithParamInterface<Special> {};

INSTANTIATE_TEST_SUITE_P(Each, CutShortMinigame,
                         testing::Values(Special::wingsuit, Special::spider, Special::jetPack, Special::spaceship,
                                         Special::airplane),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

TEST_P(CutShortMinigame, LetsHimFallAtOnce)
{
    Prepare(GetParam());
    Reach();
    Do("wait 0.5");
    // Measured before the end, since within 0.6 s he has to be at least half a unit lower. Gravity
    // alone could be back while something still held him.
    const float height = Hero().GetNode().Position().y;
    Hero().FinishCurrentState(Finish::Incomplete_Fast);
    Do("wait 0.6");
    EXPECT_FALSE(Hero().isRunningMinigame);
    EXPECT_GT(Hero().GetBody().gravityScale, 1);
    EXPECT_LT(Hero().GetNode().Position().y, height - 0.5F);
    EXPECT_EQ(Wins(), 0);
    EXPECT_EQ(Level().alienCoins, 0);
}

/// A death stops the plane's own return, along with every other move of his, as he lets go of it.
TEST_F(MinigameScenario, AHeroRevivedAfterCrashingWhileHeHungFromThePlaneIsBackInHisPlace)
{
    Prepare(Special::airplane);
    // Before `Reach`, because the button belongs to the launch and is gone once he flies.
    PackRacquet();
    Reach();
    Do("wait 1");
    Hero().Die(TypeNPCDie::OnPortal);
    // The revival passes through other states, so his place is checked once he is in `NormalState`
    // again.
    ASSERT_TRUE(FairPlayer(Play()).PlayUntil([] { return Hero().CurrentState() == HeroState::NormalState; }, 20));
    ExpectHeroBack();
}

/// He takes hold of the plane wherever he meets it, and is carried to its grip from there: once he hangs, no frame
/// moves him across the screen much further than the climb that brought him there. (As he takes hold, the parachute
/// goes and he turns upside down, which changes his outline but does not move him.)
TEST_F(MinigameScenario, TheHeroIsCarriedToThePlanesGripWithoutAJump)
{
    Prepare(Special::airplane);
    const auto hanging = [] { return Hero().CurrentState() == HeroState::PlaneMinigameState; };
    // Empty until the first frame in which he hangs, so the way to the plane is not measured.
    std::optional<Vec2> last;
    float longestStep = 0;
    const auto follow = [&] {
        const nlohmann::json box = State("heroBox");
        if (box.is_null() || !hanging()) {
            return;
        }
        // The box lists left and right at 0 and 2, and the other axis at 1 and 3. A box from 0.2
        // to 0.4 has its centre at 0.3.
        const Vec2 centre((box[0].get<float>() + box[2].get<float>()) / 2,
                          (box[1].get<float>() + box[3].get<float>()) / 2);
        if (last) {
            longestStep = std::max(longestStep, glm::length(centre - *last));
        }
        last = centre;
    };
    ASSERT_TRUE(FairPlayer(Play()).PlayUntil(
        [&] {
            // Followed before the answer is given, so the very frame in which he takes hold is the
            // starting point for the first step.
            follow();
            return hanging();
        },
        240));
    // The moments after the grab, in which a jump to the grip would show.
    for (int frame = 0; frame < 40; ++frame) {
        Play().Step();
        follow();
    }
    EXPECT_LT(longestStep, 0.04F) << "of the screen in one frame";
}

TEST_F(MinigameScenario, EachFifthStartUnlocksTheNextFromWingsuitToPlane)
{
    const std::pair<Special, std::string> kChain[] = {{Special::wingsuit, "WingSuit"},
                                                      {Special::spider, "Spider"},
                                                      {Special::jetPack, "JetPack"},
                                                      {Special::spaceship, "SpaceShip"},
                                                      {Special::airplane, "Plane"}};
    // Stops one link early, because the plane has no successor.
    for (std::size_t link = 0; link + 1 < std::size(kChain); ++link) {
        const auto& [minigame, storedName] = kChain[link];
        const Special next = kChain[link + 1].first;
        SCOPED_TRACE(storedName);
        // Each round sets the unlocked specials anew, so an unlock from the round before does not
        // count here.
        Prepare(minigame);
        // Four starts are stored, and the one that `Reach` brings about is the fifth. The stored
        // names differ from the enum's, as with "Plane" for `airplane`.
        Do("set Stats_MinigameStartedCounter_" + storedName + " 4");
        EXPECT_FALSE(DataBase::isUnlockSpecial(next));
        Reach();
        Hero().Die(TypeNPCDie::OnGround);
        // The run has to be played to its end before the unlock can be read from the profile.
        ASSERT_TRUE(FairPlayer(Play()).PlayRun(30));
        EXPECT_TRUE(DataBase::isUnlockSpecial(next));
    }
}

TEST_F(MinigameScenario, TheThirdWinUnlocksTheNext)
{
    Prepare(Special::wingsuit);
    Do("set Stats_MinigameFullyCompletedCounter_WingSuit 2");
    do {
        Reach();
        EXPECT_FALSE(Level().IsEnemyToUnlockOnCollection("spider"));
        PlayOut();
    } while (Wins() < 3 && Starts() < 4);
    EXPECT_TRUE(Level().IsEnemyToUnlockOnCollection("spider"));
}

TEST_F(MinigameScenario, ALateRingDoesNotCancelTheWingsuitsBounce)
{
    Prepare(Special::wingsuit);
    Reach();
    Hero().FinishCurrentState(Finish::Incomplete_Ground);
    // The end of the game arrives a second time, now as a win, after the crash has already thrown
    // him up. His upward speed must survive it.
    Hero().wingsuitMinigameState->EndGame(true);
    EXPECT_GT(Hero().GetBody().velocity.y, 5);
}

/// A minigame lost on the ground, and what its end shows beside the coins that it pays.
struct LostOnTheGround {
    Special minigame;
    const char* shown;
};

class CoinsOfALostMinigame : public MinigameScenario, public testing::WithParamInterface<LostOnTheGround> {};

INSTANTIATE_TEST_SUITE_P(Each, CoinsOfALostMinigame,
                         testing::Values(LostOnTheGround{Special::wingsuit, "Wingsuit_LoseSuit"},
                                         LostOnTheGround{Special::spider, "Spider_Decoy"}),
                         [](const auto& info) { return std::string(EnumName(info.param.minigame)); });

// The coins fly out over the puff of the lost suit or the thrown dummy, not under it.
TEST_P(CoinsOfALostMinigame, AreDrawnOverWhatItsEndShows)
{
    Prepare(GetParam().minigame);
    Reach();
    // Both need collected items, or the lost minigame would have no coins to pay out.
    if (GetParam().minigame == Special::wingsuit) {
        Hero().wingsuitMinigameState->AddCollectedItems(12);
    } else {
        Hero().spiderMinigameState->AddCollectedItems(11);
    }
    Hero().FinishCurrentState(Finish::Incomplete_Ground);
    const std::vector<Drawable*> drawn = DrawOrder::Collect().world;
    // The place of the last match counted from the front, starting at 1: in a list of five, a
    // match at index 3 gives 4. Later means drawn on top. A missing name gives 0, which could pass
    // the comparison below, so it is reported here.
    const auto lastOf = [&drawn](std::string_view name) {
        const auto found = std::find_if(drawn.rbegin(), drawn.rend(),
                                        [name](const Drawable* drawable) { return drawable->GetNode().name == name; });
        EXPECT_NE(found, drawn.rend()) << name;
        return std::distance(found, drawn.rend());
    };
    EXPECT_LT(lastOf(GetParam().shown), lastOf("Coin_Gold"));
}

/// The duel is begun as a smash begins it: without a touch.
class Duel : public MinigameScenario {
protected:
    void SetUp() override
    {
        MinigameScenario::SetUp();
        Prepare(Special::jetPack);
        FlyUntil("hero", "NormalState");
        // From here on no other pickup or enemy can come between the hero and the one placed
        // below.
        Spawns().StopSpawning();
        Hero().GetNode().SetY(5);
        ace = Template::Find("minigames/jetpack/pickup").Instantiate(Hero().GetNode().Position() + Vec3(2.5F, 0, 0));
        // Hands him the pickup as if he had met it, though it is 2.5 units away. The wait then
        // lets the duel get under way.
        Hero().CheckEnemyType(ace->Get<BaseEnemy>());
        Hero().DisablePhysics();
        Do("wait 1.8");
    }

    void FlyIntoAce()
    {
        // Sets him down beside the ace, close enough to touch, and the short wait lets the contact
        // be noticed.
        Hero().GetNode().SetPosition(ace->Position() + Vec3(1.2F, 0, 0));
        Do("wait 0.1");
    }

    // Reads as false once the node has been destroyed.
    Ref<Node> ace;
};

TEST_F(Duel, CanBeWonWithoutAFirstTouchAndPaysEvenIfThenCutShort)
{
    FlyIntoAce();
    EXPECT_EQ(Wins(), 1);
    // Ended right after the win, before the prize has been paid out. It must still arrive.
    Hero().FinishCurrentState(Finish::Incomplete_Fast);
    Do("wait 2");
    EXPECT_EQ(Level().alienCoins, kPrize);
    EXPECT_FALSE(ace) << "no other pickup comes while he exists";
}

TEST_F(Duel, CannotBeWonOnceLost)
{
    Hero().FinishCurrentState(Finish::Incomplete_Ground);
    // The same contact that wins the duel above must count for nothing after the loss.
    FlyIntoAce();
    EXPECT_EQ(Wins(), 0);
    EXPECT_FALSE(Hero().isRunningMinigame);
}

TEST_F(MinigameScenario, APlaneLeftEarlyShowsNoCardLater)
{
    Prepare(Special::airplane);
    Do("set Tutorial_airplane 0");
    Reach();
    Hero().FinishCurrentState(Finish::Incomplete_Fast);
    // Long enough for a card that was already on its way to appear.
    Do("wait 2.2");
    EXPECT_EQ(State("tutorial"), false);
}

TEST_F(MinigameScenario, SlowTapsOnThePlaneHalveItsReward)
{
    Prepare(Special::airplane, 0, 500);
    Reach();
    float before = 0;
    for (int frame = 0; Hero().isRunningMinigame; ++frame) {
        // Ends up as the speed just before the step that finished the minigame, so the difference
        // below is the reward alone.
        before = Level().currentSpeed;
        // A cycle of 15 rounds: one presses, the next releases, and thirteen just step on.
        frame % 15 == 0 ? Play().Down() : Play().IsDown() ? Play().Up() : Play().Step();
    }
    EXPECT_NEAR(Level().currentSpeed - before, Tuning().airplaneMinigameData.final_ExtraSpeed / 2, 0.01);
}

} // namespace
} // namespace hk
