/*
 * Carries the bookkeeping and the common moves of the minigames, chosen by `kind` through one
 * table of member pointers. A play begins with OnStartState, which draws the prize and clears
 * minigameCompleted; CountStart and CountWin then raise the level's counters and pass them on to
 * achievements and unlocks. CountWin sets minigameCompleted, which HandOverWonPrize needs, and
 * hcCoinsReward holds the prize until DropPrize or HandOverWonPrize empties it, so a play gives it
 * once at most. The remaining helpers act on the level's speed, the hero's body and the camera.
 */
#include "game/player/minigames/minigame_state.h"

#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/prelude.h"
#include "game/data/data_manager.h"
#include "game/player/player_controller.h"
#include "game/run/camera_control.h"
#include "game/run/game_control.h"
#include "game/run/level_manager.h"
#include "game/services/social/achieves_manager.h"

#include <optional>

namespace hk {
namespace {

// Either count is enough: the fifth start or the third win asks for the next special.
constexpr int kStartsToUnlock = 5;
constexpr int kWinsToUnlock = 3;

constexpr float kSlowMotionScale = 0.05F;
constexpr float kSlowMotionRecovery = 6;

constexpr float kNormalView = 5.4F;
constexpr float kZoomBackRate = 1;

constexpr float kQuickTapSeconds = 0.3F;
constexpr float kQuickTapFactor = 1.2F;

/// Where one minigame keeps its books.
struct Books {
    ProfileNames::Tutorials card;
    MinigameData DataManager::*rewards;
    int RunStatistics::*starts;
    int RunStatistics::*wins;
    std::string_view startAchievement;
    std::string_view winAchievement;
    void (AnalyticsWrappers::*reportFirstStart)();
    std::optional<ProfileNames::specials> unlocks;
    /// The others pay at every end, by the pickups collected.
    bool paysForWin;
};

const Books& BooksOf(MinigameState::Kind kind)
{
    using Card = ProfileNames::Tutorials;
    using Special = ProfileNames::specials;
    // The rows are found by the number of the `Kind`, so they must stay in its order: Jetpack is 2
    // and reads the third row, which unlocks the spaceship.
    static const Books kBooks[] = {
        {Card::wingsuit, &DataManager::wingsuitMinigameData, &RunStatistics::wingSuitsStartedCounter,
         &RunStatistics::wingSuitsFullyCompletedCounter, "wingsuit", "wingsuitGame",
         &AnalyticsWrappers::GA_UA_Hit_wingsuit, Special::spider, false},
        {Card::spider, &DataManager::spiderMinigameData, &RunStatistics::spidersStartedCounter,
         &RunStatistics::spidersFullyCompletedCounter, "gwen", "gwenGame", &AnalyticsWrappers::GA_UA_Hit_Spider,
         Special::jetPack, false},
        {Card::jetPack, &DataManager::jetpackMinigameData, &RunStatistics::jetPacksStartedCounter,
         &RunStatistics::jetPacksFullyCompletedCounter, "jetPack", "jetPackGame", &AnalyticsWrappers::GA_UA_Hit_JetPack,
         Special::spaceship, true},
        {Card::spaceship, &DataManager::spaceshipMinigameData, &RunStatistics::spaceShipsStartedCounter,
         &RunStatistics::spaceShipsFullyCompletedCounter, "strangeShip", "strangeShipGame",
         &AnalyticsWrappers::GA_UA_Hit_Ship, Special::airplane, true},
        {Card::airplane, &DataManager::airplaneMinigameData, &RunStatistics::planesStartedCounter,
         &RunStatistics::planesFullyCompletedCounter, "aircraft", "aircraftGame", &AnalyticsWrappers::GA_UA_Hit_Plane,
         std::nullopt, true},
    };
    return kBooks[static_cast<int>(kind)];
}

void ReportAchievement(int times, std::string_view type)
{
    if (const Ref<AchievesManager> achievements = Game()._achievesManager) {
        achievements->minigamesFunction(times, type);
    }
}

void UnlockNext(const Books& books)
{
    if (books.unlocks) {
        Level().AddEnemyToUnlock(EnumName(*books.unlocks));
    }
}

} // namespace

void MinigameState::OnStartState()
{
    BasePlayerState::OnStartState();
    // Overwrites a prize left over from an earlier play, since the field outlives it.
    hcCoinsReward = GetHC(Rewards());
    minigameCompleted = false;
}

const MinigameData& MinigameState::Rewards() const
{
    return Tuning().*BooksOf(kind).rewards;
}

bool MinigameState::ShowCard() const
{
    return ActivateTutorial(BooksOf(kind).card);
}

void MinigameState::Introduce() const
{
    if (!ShowCard()) {
        SlowDownForAMoment();
    }
}

void MinigameState::SlowDownForAMoment()
{
    Game().SetSlowMotion(kSlowMotionRecovery, kSlowMotionScale, 0, 0);
}

void MinigameState::RaiseSpeedTo(float floor)
{
    // Only lifts: with a floor of 25, a level at 18 gains 7 and one at 30 is left alone.
    if (LevelManager& level = Level(); level.currentSpeed < floor) {
        level.AddSpeed(floor - level.currentSpeed);
    }
}

void MinigameState::CountStart() const
{
    const Books& books = BooksOf(kind);
    const int starts = ++(Level().*books.starts);
    ReportAchievement(starts, books.startAchievement);
    if (starts == 1) {
        (Game().*books.reportFirstStart)();
    }
    // Not an equality, so every start from the fifth on asks for the unlock again.
    if (starts >= kStartsToUnlock) {
        UnlockNext(books);
    }
}

void MinigameState::CountWin()
{
    const Books& books = BooksOf(kind);
    const int wins = ++(Level().*books.wins);
    Level().isGeneralMinigameFinished = true;
    minigameCompleted = true;
    ReportAchievement(wins, books.winAchievement);
    if (books.paysForWin) {
        GetSC(Rewards(), 1);
    }
    if (wins >= kWinsToUnlock) {
        UnlockNext(books);
    }
}

bool MinigameState::IsTapped() const
{
    return Input::Pressed() && !mainCharacter->IsPointerOverWidget();
}

void MinigameState::Push(float force)
{
    // The very first push compares with minus infinity and so is never quick. Later, a force of 10
    // becomes 12 if the previous push was at most 0.3 seconds ago.
    const bool isQuick = Time::Now() - lastTapTime <= kQuickTapSeconds;
    lastTapTime = Time::Now();
    Body& body = mainCharacter->GetBody();
    // Without this, a fast fall would eat up the impulse, and quick taps would add up.
    body.velocity = {};
    body.AddImpulse({0, isQuick ? force * kQuickTapFactor : force});
}

float MinigameState::Share(int collected, int total)
{
    // Whole-number division does the rounding down: 2 of 3 gives 66, hence 0.66. The test on total
    // avoids a division by zero.
    const int percent = total > 0 ? 100 * collected / total : 0;
    return static_cast<float>(percent) / 100;
}

void MinigameState::DropPrize(Vec3 offset)
{
    // Still owed if the coin cannot be made.
    if (hcCoinsReward > 0) {
        InstantiateAlienCoin(GetNode().Position() + offset, nullptr, hcCoinsReward, /*followCharacter=*/true);
        hcCoinsReward = 0;
    }
}

void MinigameState::HandOverWonPrize()
{
    // The wingsuit's and the spider's prizes hang among their pickups, and are his only once he takes them.
    if (BooksOf(kind).paysForWin && minigameCompleted && hcCoinsReward > 0) {
        // The exchange empties the prize as it pays, so a second call adds nothing.
        Level().AddAlienCoins(std::exchange(hcCoinsReward, 0));
    }
}

Routine MinigameState::SpeedBurst(float boost, float drain, float speedDrain)
{
    Level().AddSpeed(boost);
    // `boost` serves as the clock here. With 30, 20 and 10 the loop runs about 1.5 seconds and
    // takes back about 15, so about half of the gain stays.
    while (boost > 0) {
        boost -= drain * Time::Delta();
        // Bypasses AddSpeed, so the shown speed has to be refreshed by the next call.
        Level().currentSpeed -= speedDrain * Time::Delta();
        Level().ShowSpeedSetDirectly();
        co_await NextFrame();
    }
}

void MinigameState::BounceOffGround()
{
    Impulse(Tuning().groundNormalHeight, /*usePhysics=*/true);
}

void MinigameState::RestoreCamera()
{
    GameCamera().Zoom(kNormalView, kZoomBackRate, /*enableZoomCameraAndReset=*/true);
    GameCamera().ResetCharacterOffset(/*smooth=*/true);
}

void MinigameState::ReturnToNormalState()
{
    mainCharacter->ChangeState(PlayerController::CharacterState::NormalState);
    mainCharacter->SetAnimationState(PlayerController::AnimationState::InGame_Falling);
    SetEnabled(false);
}

} // namespace hk
