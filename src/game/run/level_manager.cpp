// The level while it runs: its speed, its distance, and the edge at which things leave it.
#include "game/run/level_manager.h"

#include "engine/prelude.h"
#include "game/run/game_control.h"
#include "game/run/portals/world_portal.h"
#include "game/run/scrolling/moving_object.h"
#include "game/run/scrolling/simple_object_pooler.h"
#include "game/run/spawning/spawn_manager.h"
#include "game/screens/game_view.h"
#include "game/screens/ui_controller.h"
#include "game/services/social/achieves_manager.h"

namespace hk {
namespace {

// Keeps the run's speed and turns each reported distance into what happens in the level.
// UpdateCharacterDistance is the hub: it moves the bar, brings on the portal and the record's
// flag, and handles the passing of the world's end, with booleans that stop the portal and the
// flag from being made twice. Speed changes go to the readout, and a speed above the maximum is
// allowed for a while, until a routine has worn it down in small steps.
constexpr float kDecayStep = 0.5F;
constexpr float kDecayInterval = 0.1F;
constexpr float kGameOverSpeed = 16;
/// The portal sets off this far before the world's end.
constexpr float kPortalLead = 5;

GameView& Hud()
{
    return *Ui().gameView;
}

} // namespace

HK_COMPONENT(LevelManager);

void LevelManager::Describe(Fields& fields)
{
    HK_FIELDS(fields, mainCharacterPrefab, startingCharPosition, characterDistanceReference, worldPortal,
              cloudsSpawners, groundPosition_Y, recycleBounds);
    HK_FIELDS(fields, currentSpeed, initialSpeed, minimumSpeed, maximumSpeed, minClampLevelSpeed, maxClampLevelSpeed,
              currentCloudsSpeed, currentParticlesSpeed, isBossTesting);
}

void LevelManager::StopLevelBehaviour()
{
    // The bots race on without the hero, and need enemies until the portal comes.
    if (!isChallengeModeEnable || worldPortal->IsEnabled()) {
        Spawns().StopSpawning();
    }
    // Without the reference no further distance is reported, so the scrolling that goes on after
    // the end does not lengthen the run.
    characterDistanceReference->SetActive(false);
    currentSpeed = kGameOverSpeed;
}

void LevelManager::AddSpeed(float speedToAdd)
{
    currentSpeed += speedToAdd;
    if (currentSpeed <= maximumSpeed) {
        ShowSpeed();
    } else if (!isRunningReduceSpeedFasterCoroutine) {
        // A decay that is already running takes in the added speed, as its loop reads
        // `currentSpeed` afresh; a second one would double the rate.
        StartRoutine(ReduceSpeedFaster());
    }
    if (const auto& achievements = Game()._achievesManager) {
        achievements->portal(0, isGeneralMinigameFinished, ToInt(currentSpeed), "", 0, false);
    }
}

void LevelManager::ReduceSpeed(float speedToReduce, bool evaluateMinSpeed)
{
    // With a minimum of 5, taking 4 from 7 gives 5 when the minimum is evaluated and 3 when it is
    // not. A speed already below the minimum is raised to it.
    currentSpeed = std::max(currentSpeed - speedToReduce, evaluateMinSpeed ? minimumSpeed : 0);
    ShowSpeed();
}

void LevelManager::ShowSpeed() const
{
    Hud().ShowVelocity(ToInt(currentSpeed), ToInt(maximumSpeed));
}

void LevelManager::ShowSpeedSetDirectly() const
{
    // While the decay runs, the colour is its own.
    if (!isRunningReduceSpeedFasterCoroutine) {
        if (currentSpeed > maximumSpeed) {
            Hud().SetExtraVelocityTextColor();
        } else {
            Hud().SetNormalVelocityTextColor();
        }
    }
    ShowSpeed();
}

/// Melts any speed above the run's maximum, five units a second.
Routine LevelManager::ReduceSpeedFaster()
{
    isRunningReduceSpeedFasterCoroutine = true;
    Hud().SetExtraVelocityTextColor();
    // From 33 with a maximum of 30, six steps of 0.5 bring the speed to exactly 30 in about 0.6
    // seconds. The floor in ReduceSpeed is `minimumSpeed`, so that must not exceed the maximum, or
    // the loop would not end.
    while (currentSpeed > maximumSpeed) {
        ReduceSpeed(kDecayStep, /*evaluateMinSpeed=*/true);
        co_await Seconds(kDecayInterval);
    }
    Hud().SetNormalVelocityTextColor();
    isRunningReduceSpeedFasterCoroutine = false;
}

void LevelManager::UpdateCharacterDistance(float distance)
{
    characterDistance = distance;
    if (!isInfiniteLevel) {
        // The bar takes a fraction of the current world: starting at 100 with a length of 200, a
        // distance of 150 gives 0.25.
        Hud().UpdateDistanceBar((distance - currentWorldInitialDistance) / currentWorldTotalDistance);
        CreatePortal();
    }
    CreateSuricataFlag();
    if (characterDistance > portalDistance) {
        if (isInfiniteLevel) {
            IncreaseLevel();
        } else {
            characterDistanceReference->SetActive(false);
        }
    }
    if (isChallengeModeEnable) {
        UpdatePlayerPerformanceStatus();
    }
}

void LevelManager::CreatePortal()
{
    // With the world's end at 300, the portal is enabled once the distance is above 295.
    if (!portalCreated && !isFinalStageBossFight && characterDistance > portalDistance - kPortalLead) {
        portalCreated = true;
        worldPortal->SetEnabled(true);
    }
}

void LevelManager::CreateSuricataFlag()
{
    // A stored record of 0 means there is nothing to mark, so no flag comes.
    if (!suricataFlagCreated && !isChallengeModeEnable && maxDistanceStored > 0 &&
        characterDistance > distanceToCreateSuricataFlag) {
        suricataFlagCreated = true;
        Spawns().CreateSuricataFlag();
    }
}

bool LevelManager::CheckRecycleCondition(const Bounds& objectBounds, float destroyDistance,
                                         Vec3 movingObjectDirection) const
{
    if (movingObjectDirection.x < 0) {
        // The trailing edge is tested, so the whole object must be out: with a left bound of -10
        // and a `destroyDistance` of 2, its right edge has to be below -12. A direction with x of
        // 0 is treated as rightward.
        return objectBounds.Max().x < recycleBounds.Min().x - destroyDistance;
    }
    return objectBounds.Min().x > recycleBounds.Max().x + destroyDistance;
}

float LevelManager::GetForegroundEnvironmetLayerSpeed()
{
    // The speed is read from the prototype of the first spawner's piece, so no live piece is
    // needed. Without spawners the last speed found is returned, or 0 if there was none.
    if (bGSpawners) {
        const Template& piece = bGSpawners->Child(0).Get<SimpleObjectPooler>().objectToPool;
        foregroundLayerSpeed = piece.Prototype().Get<MovingObject>().speed;
    }
    return foregroundLayerSpeed;
}

} // namespace hk
