// From one world to the next, and on to the boss or the endless level.
#include "engine/prelude.h"
#include "game/data/data_manager.h"
#include "game/data/database.h"
#include "game/player/player_controller.h"
#include "game/run/game_control.h"
#include "game/run/level_manager.h"
#include "game/run/portals/world_portal.h"
#include "game/run/spawning/spawn_manager.h"
#include "game/screens/game_view.h"
#include "game/screens/ui_controller.h"
#include "game/services/audio/sfx_manager.h"
#include "game/services/social/achieves_manager.h"

namespace hk {
namespace {

// Takes the run from one world to the next and, after the last, to the boss or to an endless
// stretch. IncreaseLevel chooses among the three, and BeginStretch keeps the distances that they
// share. The background is swapped by a separate call, which builds world level + 1 and so has to
// be done before IncreaseLevel raises level. CrossPortalsAchievement is the opposite: it expects
// the raised level. The walk to the boss and the party timer are routines that wait for a flag or
// a time.
constexpr int kFinalStage = DataManager::kWorldCount + 1;
constexpr int kFirstCloudlessWorld = 4;
/// A new background starts here, so that its first pieces fill the screen.
constexpr float kBackgroundWaitingX = -20;
constexpr float kBackgroundSwapStep = 0.01F;
constexpr float kPauseBeforeBoss = 1;

void DestroyNamed(std::string_view name)
{
    if (Node* node = Node::Find(name)) {
        node->Destroy();
    }
}

std::string BackgroundOf(int world)
{
    return fmt::format("Levels_BG/BG_Spawners_Level_{}", world);
}

} // namespace

void LevelManager::CreateBackground(int world)
{
    bGSpawners = Template::Find(BackgroundOf(world)).Instantiate();
    // The next world's is parsed meanwhile, and not in the frame that swaps them.
    if (world < DataManager::kWorldCount) {
        Template::ReadAhead(BackgroundOf(world + 1));
    }
    bGSpawners->SetX(kBackgroundWaitingX);
    if (world >= kFirstCloudlessWorld) {
        if (cloudsSpawners) {
            cloudsSpawners->Destroy();
        }
        DestroyNamed("Clouds");
    }
}

void LevelManager::MoveBackground()
{
    bGSpawners->SetX(0);
}

bool LevelManager::HasNextWorld() const
{
    return level < DataManager::kWorldCount && !isBossTesting;
}

void LevelManager::LoadNextWorld()
{
    if (HasNextWorld()) {
        StartRoutine(SwapBackground());
    }
}

void LevelManager::PaintNextWorldAhead() const
{
    if (HasNextWorld()) {
        Template::PaintAhead(BackgroundOf(level + 1));
    }
}

Routine LevelManager::SwapBackground()
{
    bGSpawners->Destroy();
    DestroyNamed("BG Layers");
    co_await Seconds(kBackgroundSwapStep);
    CreateBackground(level + 1);
    // The new background stands at kBackgroundWaitingX during this step, and only then moves to 0.
    co_await Seconds(kBackgroundSwapStep);
    MoveBackground();
}

void LevelManager::IncreaseLevel()
{
    if (HasNextWorld()) {
        EnterNextWorld();
    } else if (DataBase::IsBossDefeated()) {
        ExtendEndlessLevel();
    } else {
        EnterBossStage();
    }
    portalCreated = false;
}

void LevelManager::BeginStretch(float endDistance)
{
    // The old end becomes the new start, so it must be saved before it is overwritten. With a
    // portal at 500 and a new end at 1200, the stretch starts at 500 and is 700 long.
    currentWorldInitialDistance = portalDistance;
    portalDistance = endDistance;
    currentWorldTotalDistance = portalDistance - currentWorldInitialDistance;
}

void LevelManager::EnterNextWorld()
{
    // Holds the level before the step, which is also the zero-based index of the world entered:
    // leaving world 2 reads distance 2, the third, while level becomes 3.
    const int worldIndex = level++;
    BeginStretch(Tuning().portalsDistancesPosition[worldIndex]);
    // Only an index beyond the furthest one so far moves the lock. Entering a world again leaves
    // the recorded distance alone.
    const bool isNewWorldUnlocked = worldIndex > indexPortalLocked;
    if (isNewWorldUnlocked) {
        indexPortalLocked = worldIndex;
        portalLockedDistance = portalDistance;
    }
    Sfx().SetSoundLevel(level, isNewWorldUnlocked);
    Ui().gameView->UpdateLevelCheckPoints(worldIndex);
    Tuning().MultiplyBaseData(0);

    // A challenge returns here, before spawning restarts and before the crossing is reported.
    if (isChallengeModeEnable) {
        SweepEnemiesAway();
        ReduceSpeed(currentSpeed, /*evaluateMinSpeed=*/true);
        return;
    }
    Spawns().ChangeNormalGroundEnemyColor();
    Spawns().StartSpawning(true, /*settingUpFirstDistances=*/true);
    characterDistanceReference->SetActive(true);
    CrossPortalsAchievement();
}

// Runs again at each further portal of the endless level, because level stays past the last world.
// Each time the end moves on by infiniteMapDistance, while SetMaxLevel acts only the first time.
void LevelManager::ExtendEndlessLevel()
{
    isInfiniteLevel = true;
    SetMaxLevel();
    BeginStretch(portalDistance + Tuning().infiniteMapDistance);
    Tuning().MultiplyBaseData(0);
    Spawns().StopSpawning();
    Spawns().StartSpawning(true, /*settingUpFirstDistances=*/true);
    characterDistanceReference->SetActive(true);
}

void LevelManager::EnterBossStage()
{
    // Set first, because ActivateBoss does nothing without it. A hero who is not rolling leaves
    // for the fight at once, and one rolling with the racquet booster goes through SendHeroToBoss.
    // Any other rolling hero is not moved here, and needs a later call of ActivateBoss.
    isFinalStageBossFight = true;
    if (!currentMainCharacter->rolling) {
        currentMainCharacter->MoveToFight();
        SweepEnemiesAway();
    } else if (isRaquetBoosterUsed) {
        log::Note("Activa raqueta y espera para avanzar al boss");
        ActivateBoss();
    }
    Spawns().CancelPartyMode();
}

/// Spreads the part of the portal that swallows enemies over the whole level.
void LevelManager::SweepEnemiesAway()
{
    worldPortal->IncreaseEnemyReycleObject();
    worldPortal->enemy_Recycle->SetX(0);
}

void LevelManager::ActivateBoss()
{
    if (isFinalStageBossFight) {
        StartRoutine(SendHeroToBoss());
    }
}

Routine LevelManager::SendHeroToBoss()
{
    log::Note("Activo alguna raqeuta");
    SweepEnemiesAway();
    // A reference and not a copy, so that the wait sees the flag drop. Which of the two flags to
    // watch is settled once, before the wait; when neither is set, nothing holds it up.
    const bool& isReviving = isRaquetBoosterUsed ? isRaquetBoosterUsed : isReviveRacquetUsed;
    co_await Until([&isReviving] { return !isReviving; });
    co_await Seconds(kPauseBeforeBoss);
    currentMainCharacter->MoveToFight();
}

void LevelManager::SetMaxLevel()
{
    // The guard keeps the crossing from being reported twice. Level is set first, since the report
    // takes level - 1, here the last world, as the one left.
    if (level != kFinalStage) {
        level = kFinalStage;
        CrossPortalsAchievement();
    }
}

void LevelManager::CrossPortalsAchievement()
{
    const int worldLeft = level - 1;
    if (const auto& achievements = Game()._achievesManager) {
        achievements->portal(worldLeft, isGeneralMinigameFinished, 0, "", 0, false);
        achievements->boostersFunction(0, 0, isRaquetUsedToCrossAPortal, "golpesuerte", false);
    }
    DataBase::CheckPassExitPortal(worldLeft);

    // These describe a single crossing and are cleared only after the report has read them. Left
    // set, they would count for the next portal too.
    isGeneralMinigameFinished = false;
    isRainbowEnemyHit = false;
    isRaquetUsedToCrossAPortal = false;
    orangeEnemiesConsecutivelyHit = 0;
}

void LevelManager::StartPartyModeDuration()
{
    partyModeDurationCoroutine = StartRoutine(TimePartyMode());
}

void LevelManager::StopPartyModeDuration()
{
    // Empty once the timer has run out by itself, so a stop after that does not reach the
    // director.
    if (partyModeDurationCoroutine) {
        partyModeDurationCoroutine->Stop();
        Spawns().StopPartyMode();
    }
}

/// The timer is the level's, because stopping the director ends all of the director's own routines.
Routine LevelManager::TimePartyMode()
{
    co_await Seconds(Spawns().partyMode.partyModeDuration);
    Spawns().StopPartyMode();
    partyModeDurationCoroutine.reset();
}

} // namespace hk
