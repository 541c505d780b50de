/*
 * Drives one chosen minigame from its pickup to its end for the tests built on it. `Prepare`
 * patches the tuning and the profile and remembers the minigame; the other methods look up its
 * state and counters by that choice, so it has to come first. A test then calls `Reach`, one of
 * the ways to end the minigame, and `ExpectHeroBack`. Playing too long without the awaited state
 * throws.
 */
#include "scenarios/minigame_scenario.h"

#include "engine/animation/rig.h"
#include "engine/core/enum_names.h"
#include "engine/physics/body.h"
#include "game/run/camera_control.h"

#include <map>

namespace hk {
namespace {

using Special = ProfileNames::specials;
using HeroState = PlayerController::CharacterState;

// What differs between the minigames for a test: the hero's state while it runs, and pointers to
// the two counters, which are applied to the current level.
struct Minigame {
    HeroState state;
    int RunStatistics::*starts;
    int RunStatistics::*wins;
};

// Read with `at`, so a special that is not a minigame, such as the bomb, throws.
const std::map<Special, Minigame> kMinigames{
    {Special::wingsuit,
     {HeroState::WingsuitMinigameState, &RunStatistics::wingSuitsStartedCounter,
      &RunStatistics::wingSuitsFullyCompletedCounter}},
    {Special::spider,
     {HeroState::SpiderMinigameState, &RunStatistics::spidersStartedCounter,
      &RunStatistics::spidersFullyCompletedCounter}},
    {Special::jetPack,
     {HeroState::JetpackMinigameState, &RunStatistics::jetPacksStartedCounter,
      &RunStatistics::jetPacksFullyCompletedCounter}},
    {Special::spaceship,
     {HeroState::SpaceshipMinigameState, &RunStatistics::spaceShipsStartedCounter,
      &RunStatistics::spaceShipsFullyCompletedCounter}},
    {Special::airplane,
     {HeroState::PlaneMinigameState, &RunStatistics::planesStartedCounter,
      &RunStatistics::planesFullyCompletedCounter}},
};

// In seconds, for both playing a minigame and sitting it out.
constexpr double kLongestPlay = 40;

} // namespace

void MinigameScenario::Prepare(Special minigame, int level, float topSpeed)
{
    special = minigame;
    for (int world = 0; world < 5; ++world) {
        // This replaces the short worlds of the base class: the first portal moves from 120 to
        // 3000, far enough for a minigame to be met and played before it.
        Tune(fmt::format(R"(portalsDistancesPosition\[{}\])", world), 3000.0F * static_cast<float>(world + 1));
    }
    Tune("maxSpeed", topSpeed);
    Tune(R"(Default: minigames\w+)", 5);
    Tune(R"(Default: bombLuck.firstEnemyDistance_\w+)", 0);
    // Makes the prize certain, and the patch below makes it `kPrize` wherever it is listed.
    Tune(R"(\w+\.hc_Probability)", 1);
    PatchAsset(grid, R"((\.hc_Obtained),[^\n]*)", fmt::format("$1,{}", kPrize));

    // Patching has quit the game, and the profile is only there while it runs.
    SkipTutorials();
    Do(fmt::format(R"(set UnlockSpecial "bomb,money,rainbow,{},")", EnumName(minigame)));
    DataBase::SetNumUpgrade(minigame, level);
    if (minigame == Special::airplane) {
        // Only the highest blast throws him up to it.
        DataBase::SetNumUpgrade(Special::bomb, kTopLevel);
    }
}

// Asks for the hero's state and not for `isRunningMinigame`, so it turns false as soon as he
// changes state.
bool MinigameScenario::IsPlaying() const
{
    return Hero().CurrentState() == kMinigames.at(special).state;
}

int MinigameScenario::Starts() const
{
    return Level().*kMinigames.at(special).starts;
}

int MinigameScenario::Wins() const
{
    return Level().*kMinigames.at(special).wins;
}

void MinigameScenario::Reach()
{
    if (!FairPlayer(Play()).PlayUntil([this] { return IsPlaying(); }, 240)) {
        throw std::runtime_error("he never met the minigame: " + Do("state").dump());
    }
}

void MinigameScenario::PlayOut(const std::function<void()>& watch)
{
    const auto isOut = [&] {
        // Called before the check, so `watch` also sees the first frame after the minigame.
        watch();
        return !IsPlaying();
    };
    if (!FairPlayer(Play()).PlayUntil(isOut, kLongestPlay)) {
        throw std::runtime_error("the minigame never ended: " + Do("state").dump());
    }
}

void MinigameScenario::SitOut()
{
    FlyUntil([this] { return !IsPlaying(); }, kLongestPlay);
}

void MinigameScenario::CutShortByPortal()
{
    const int wins = Wins();
    // Puts the portal at the distance already flown, so it is due at once.
    Level().portalDistance = Level().GetCharacterDistance();
    PlayOut();
    EXPECT_EQ(Wins(), wins);
    EXPECT_TRUE(Play().WaitUntil(IsInPortal, 3)) << "it ended before the portal came";
}

void MinigameScenario::ExpectHeroBack()
{
    const PlayerController& hero = Hero();
    const Node& node = hero.GetNode();
    EXPECT_FALSE(hero.isRunningMinigame);
    EXPECT_EQ(node.Parent(), nullptr);
    EXPECT_TRUE(hero.skeletonAnimation->GetNode().IsActive());
    // A negative scale would mean that he still hangs upside down.
    EXPECT_GT(hero.skeletonAnimation->GetNode().LocalScale().y, 0);
    EXPECT_FALSE(hero.wingsuitElement->IsActive() || hero.jetpackElement->IsActive());

    const auto isBack = [&] {
        const Bounds view = GameCamera().GetCameraBounds();
        const Vec3 position = node.Position();
        // He may need a moment to drift back, so gravity, his column and his height in the view
        // have to be right together within four seconds.
        return hero.GetBody().gravityScale > 1 && std::abs(position.x - Level().startingCharPosition.x) < 0.05F &&
               std::abs(position.y - view.center.y) < view.extents.y;
    };
    EXPECT_TRUE(Play().WaitUntil(isBack, 4)) << Do("state").dump();
}

} // namespace hk
