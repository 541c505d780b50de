#pragma once

#include "engine/content/template.h"
#include "engine/core/event.h"
#include "game/data/run_stage.h"
#include "game/player/bots/bot_race.h"
#include "game/run/game.h"
#include "game/run/run_statistics.h"

namespace hk {

class Aircraft;
class SuricataController;
class WorldPortal;

/// The model of one run: its speed and distance, the world that it has reached, and what it has earned.
///
/// The hero never moves forward. The world scrolls past him at `currentSpeed`, and the distance reference, which
/// scrolls with it, drives the level by reporting how far it has come.
class LevelManager : public RunStage, public RunStatistics, public BotRace {
public:
    /// Fired during the launch, when the clouds under the ceiling are to start coming.
    static inline Event<> SpawnCeilingClouds;
    /// Fired by the hero's racquet revive.
    Event<> OnRaquetUsed;

    Template mainCharacterPrefab;
    Ref<PlayerController> currentMainCharacter;
    Vec3 startingCharPosition{-7.6F, 0, 0};
    Ref<Node> characterDistanceReference;
    Ref<WorldPortal> worldPortal;
    Ref<Node> ground;
    float groundPosition_Y = -4.5F;
    Bounds recycleBounds;
    Ref<Aircraft> aircraft;
    /// The meerkat in the hero's backpack.
    Ref<SuricataController> dunekindCollected;

    float currentSpeed = 10;
    float initialSpeed = 20;
    float minimumSpeed = 5;
    float maximumSpeed = 30;
    /// What scrolling objects clamp the speed to; the level itself does not.
    float minClampLevelSpeed = 9;
    float maxClampLevelSpeed = 50;
    float currentCloudsSpeed = 20;
    float currentParticlesSpeed = 10;
    bool isCharacterOnAcrobatics = false;

    /// The run distance at which this world ends.
    float portalDistance = 0;
    /// The end of the farthest world ever reached, and its index.
    float portalLockedDistance = 0;
    int indexPortalLocked = 0;
    float currentWorldInitialDistance = 0;
    float currentWorldTotalDistance = 0;
    /// The record as it stood before this run.
    float maxDistanceStored = 0;

    int normalCoins = 0;
    int alienCoins = 0;
    int candiesCounter = 0;
    /// The coins paid at the game over.
    int normalCoinsMultiplication = 0;

    bool isReviveRacquetUsed = false;
    bool isReviveRacquetConsumed = false;
    bool isRaquetBoosterUsed = false;
    bool isCameraBoosterUsed = false;
    bool isSmashBoosterUsed = false;

    /// Every world's end leads to the final stage.
    bool isBossTesting = false;
    bool isFinalStageBossFight = false;
    bool isFullyGameOver = false;
    /// What the run earned is in the profile.
    bool isRunStored = false;
    /// The player has left the run for another scene: nothing of it is to be kept.
    bool isRunLeft = false;
    bool isLevelStarted = false;
    bool forceCrossingPortalShield = false;
    float gameTime_Start = 0;

    // For the achievements. All but the last start afresh in each world.
    bool isGeneralMinigameFinished = false;
    bool isRainbowEnemyHit = false;
    bool isRaquetUsedToCrossAPortal = false;
    int orangeEnemiesConsecutivelyHit = 0;
    int notMinigamesEnemiesConsecutivelyHit = 0;

    void CreateFirstLevelElements();
    /// Called when the hero jumps, and again when his free fall begins.
    void StartLevel();
    void StopLevelBehaviour();
    /// The smash or a hold mechanic is being taught in this run.
    bool IsFlightTutorialRunning() const;

    void SetCloudsDirectionToUpwards(bool freefallAnimationCalled);
    void ResetCloudsDirection();
    /// Sends the clouds upwards, a little faster with each call.
    void Hola();
    void StartSpawningCeilingClouds();

    void AddSpeed(float speedToAdd);
    /// Stops at `minimumSpeed` when asked to, else at 0.
    void ReduceSpeed(float speedToReduce, bool evaluateMinSpeed);
    /// Puts the speed on the run's readout, for those who set it directly: above the limit in the limit's
    /// colour, as the decay would paint it.
    void ShowSpeedSetDirectly() const;
    void UpdateCharacterDistance(float distance);
    float GetCharacterDistance() const { return characterDistance; }
    /// Whether an object has left the level, by `destroyDistance`, on the side that it is heading for.
    virtual bool CheckRecycleCondition(const Bounds& objectBounds, float destroyDistance,
                                       Vec3 movingObjectDirection) const;
    float GetForegroundEnvironmetLayerSpeed();

    /// Moves on to the next world, the boss, or the next stretch of the endless level.
    void IncreaseLevel();
    /// Swaps the background. It must have finished before `IncreaseLevel` is called.
    void LoadNextWorld();
    /// For a portal that has opened: the next world's scenery is made soon, and its pictures take long to paint.
    void PaintNextWorldAhead() const;
    void SetMaxLevel();
    /// On the boss stage, sends the hero to the fight once his revive has ended.
    void ActivateBoss();
    void StartPartyModeDuration();
    void StopPartyModeDuration();

    void AddCoins(int coinsToAdd);
    void AddAlienCoins(int coinsToAdd);
    void AddCandies(int candiesToAdd);
    void CalculateFinalCoinsOnSession();
    /// The death too, unless the run ended without one.
    void SaveStatsDataForAchievements(bool countDeath);
    /// Unlocks a hold mechanic by the world reached, and picks the next run's.
    void SaveNextCharacterMechanic() const;

    void Describe(Fields& fields) override;

private:
    void CreateBackground(int world);
    void MoveBackground();
    void CreateFirstLaunchScenary();
    void SetUpDistances();
    void SpawnEnemies();
    void CreatePortal();
    void CreateSuricataFlag();
    void ShowSpeed() const;
    Routine ReduceSpeedFaster();

    bool HasNextWorld() const;
    void EnterNextWorld();
    void ExtendEndlessLevel();
    void EnterBossStage();
    void BeginStretch(float endDistance);
    void SweepEnemiesAway();
    void CrossPortalsAchievement();
    Routine SwapBackground();
    Routine SendHeroToBoss();
    Routine TimePartyMode();

    void SaveTournamentCandies() const;
    void ReportDeath() const;

    Ref<Node> cloudsSpawners;
    Ref<Node> bGSpawners;
    float initialCloudsSpeed = 0;
    float foregroundLayerSpeed = 0;
    float characterDistance = 0;
    float distanceToCreateSuricataFlag = 0;
    bool portalCreated = false;
    bool suricataFlagCreated = false;
    bool isRunningReduceSpeedFasterCoroutine = false;
    std::optional<RoutineHandle> partyModeDurationCoroutine;
};

} // namespace hk
