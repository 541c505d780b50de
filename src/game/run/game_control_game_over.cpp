// The end of a run: a revive, the offer of one, or the pay-out and the results; and the pay-out of a run that an
// error ends before its time.
#include "engine/prelude.h"
#include "game/data/database.h"
#include "game/player/minigames/jetpack_minigame_state.h"
#include "game/player/minigames/plane_minigame_state.h"
#include "game/player/minigames/spaceship_minigame_state.h"
#include "game/player/player_controller.h"
#include "game/run/camera_control.h"
#include "game/run/collectables/coin.h"
#include "game/run/game_control.h"
#include "game/run/level_manager.h"
#include "game/run/spawning/spawn_manager.h"
#include "game/screens/game_view.h"
#include "game/screens/ui_controller.h"
#include "platform/platform.h"

#include <array>

namespace hk {
namespace {

constexpr float kResultsCameraSize = 5.4F;
constexpr float kResultsZoomRate = 1;

/// World 2 offers a revive every few runs, and worlds 3 to 5 in every run.
bool DoesWorldOfferRevive(int world)
{
    if (world == 2) {
        return DataBase::GetGamesSessionsFullyCompleted() >= DataBase::GetNumSessionReviveViewWillBeCalled() - 1;
    }
    return world >= 3 && world <= 5;
}

Routine ShowResults(Ref<GameView> display, float delay)
{
    co_await Seconds(delay);
    if (display) {
        display->OpenGameOverView();
    }
}

} // namespace

void GameControl::GameOver(float gameOverViewDelay)
{
    if (levelManager->isFullyGameOver) {
        return;
    }
    status = GameStatus::GameOver;
    levelManager->StopLevelBehaviour();
    if (levelManager->isRaquetBoosterUsed || levelManager->isReviveRacquetUsed) {
        Hero().Restart();
        return;
    }
    if (OfferRevive()) {
        return;
    }

    cameraControl->Zoom(kResultsCameraSize, kResultsZoomRate, true);
    levelManager->isFullyGameOver = true;
    uIController->gameView->ValidateStreamingBooster();
    StoreRun(/*heroDied=*/true);
    StartRoutine(ShowResults(uIController->gameView, gameOverViewDelay));
}

void GameControl::OnApplicationCutShort()
{
    // A broken file of the install, say, ends the game in mid-run: the player did nothing wrong, so he keeps what the
    // run earned as if it had ended here. A death is counted only if he died, and is not on his way back. A run that he
    // has left from the pause window, behind its advert or its fade, keeps nothing, as it would have once the scene was
    // gone.
    if (instance.Get() != this || typeScene != TypeScene::Gameplay || !levelManager || !levelManager->isLevelStarted ||
        levelManager->isRunLeft || isLoadingScene) {
        return;
    }
    const bool isReviving = levelManager->isRaquetBoosterUsed || levelManager->isReviveRacquetUsed;
    const bool heroDied = Hero().GetCharacterTypeDie() != TypeNPCDie::None && !isReviving;
    // What the minigame paid before a damaged file stopped its ending is kept with the rest.
    try {
        SettleMinigame();
    } catch (...) {
        StoreRun(heroDied);
        throw;
    }
    StoreRun(heroDied);
}

void GameControl::SettleMinigame()
{
    // He keeps what the minigame would pay if a portal or a death ended it here: by the pickups collected so far, or
    // the prize of one already won. A prize that is flying to him, now or from before, is his. The prizes are counted
    // first, and the ending, which pays the pickups before it shows anything, runs last: what it shows may fail to
    // load, as it may have done already.
    PlayerController& hero = Hero();
    const std::array<MinigameState*, 3> prizeDroppers{hero.jetpackMinigameState.Get(),
                                                      hero.spaceshipMinigameState.Get(), hero.planeMinigameState.Get()};
    for (MinigameState* minigame : prizeDroppers) {
        if (minigame != nullptr) {
            minigame->HandOverWonPrize();
        }
    }
    for (Coin* coin : Node::AllOfType<Coin>()) {
        coin->HandOverIfFlyingTo(hero);
    }
    if (hero.isRunningMinigame && PlayerController::IsMinigame(hero.CurrentState())) {
        hero.FinishCurrentState(PlayerController::PlayerStateFinishType::Incomplete_Fast);
    }
}

void GameControl::StoreRun(bool heroDied)
{
    if (std::exchange(levelManager->isRunStored, true)) {
        return;
    }
    PayOutRun();
    if (!levelManager->isChallengeModeEnable) {
        StoreRunRecords(heroDied);
    }
    // A kill later on, and damage to what was written since, can then cost no more than the next run.
    Prefs().CheckpointAtNextCommit(/*refreshBackup=*/true);
}

bool GameControl::OfferRevive()
{
    if (uIController->isReviveViewShown || Hero().fightBoss || levelManager->isChallengeModeEnable ||
        !DoesWorldOfferRevive(levelManager->level)) {
        return false;
    }
    uIController->gameView->OpenReviveView();
    uIController->isReviveViewShown = true;
    DataBase::IncreaseNumSessionReviveViewWillBeCalled();
    return true;
}

void GameControl::PayOutRun()
{
    if (!DataBase::IsTutorialPendingFromGameplay()) {
        DataBase::IncreaseGamesSessionsFullyCompleted();
    }
    levelManager->CalculateFinalCoinsOnSession();
    DataBase::AddCoins(levelManager->normalCoinsMultiplication);
    if (levelManager->alienCoins > 0) {
        DataBase::AddAlienCoins(levelManager->alienCoins);
    }
    if (levelManager->isFinalStageBossFight) {
        const int fullHealth = DataBase::GetInitialBossHealth();
        const int hits = std::min(fullHealth - DataBase::GetBossHealth(), fullHealth);
        GA_hitTheBoss(hits, DataBase::GetMaxDistance(), DataBase::GetGamesPlayed());
    }
}

void GameControl::StoreRunRecords(bool heroDied)
{
    DataBase::SetMaxDistance(ToInt(levelManager->GetCharacterDistance()));
    DataBase::SetMaxMapUnlocked(levelManager->level);
    levelManager->SaveNextCharacterMechanic();
    levelManager->SaveEnemiesUnlocked();
    spawnManager->CancelPartyMode();
    // The analytics tell this run's counts from the stored totals, so they go first.
    SendGameOverAnalytics();
    levelManager->SaveStatsDataForAchievements(/*countDeath=*/heroDied);
}

} // namespace hk
