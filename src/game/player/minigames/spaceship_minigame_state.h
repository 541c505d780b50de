#pragma once

#include "engine/content/template.h"
#include "game/player/minigames/minigame_state.h"

#include <array>

namespace hk {

class SpaceshipBattery;
class SpaceshipEnemy;
class SpriteGhostEffect;

/// The hero sits in a stolen spaceship that swings its nose up and down. A tap teleports it the way it points: onto a
/// pack of batteries, three times over and each time with a faster swing, or into open air, which ends the game. The
/// batteries then power a last burst of speed.
///
/// With the developer's second mechanic the ship does not turn on the spot, but swings around a point ahead of it.
class SpaceshipMinigameState : public MinigameState {
public:
    SpaceshipMinigameState() : MinigameState(Kind::Spaceship) {}

    // The game: spaceship_minigame_state.cpp

    void Describe(Fields& fields) override;
    void OnStartState() override;
    void OnRunningState() override;
    /// Starts a swing, after which the ship falls.
    void StartRotation() override;
    void StopRotation() override;
    /// Without physics, he rises to that y upright and bounces at the top.
    void Impulse(float bounceForce, bool usePhysics) override;
    void OnDisable() override;
    void OnDestroy() override;

    /// One pack, of that many batteries.
    void AddCollectedItems(int amount);
    void PhaseCompleted();
    /// Flies back to the start, with the world rushing by, and swings again.
    void ResetPosition();

    // The ending: spaceship_minigame_state_finish.cpp

    /// A request for the ending that is under way, or any during an `Incomplete_Fast`, is ignored.
    void OnFinishState(PlayerStateFinishType finishType) override;
    void OnPhysicsStep() override;

private:
    static constexpr int kPhases = 3;

    // spaceship_minigame_state.cpp

    void CreateMinigameSystem();
    void SwingBackToLevel();
    Routine Teleport();
    void TestLanding();
    void NextPhase();
    void CreateBatteries();
    void DestroyBatteries();
    void BeginSpeedRush();
    void EndSpeedRush();

    // spaceship_minigame_state_finish.cpp

    Routine Finish(PlayerStateFinishType finishType);
    void CutShort();
    Routine CrashLand();
    Routine CashIn(float share);
    Routine FinishGameCoolDown();
    void TearDown(PlayerStateFinishType finishType);
    Routine Celebrate();
    void StartResetRigidbody2DToInitialPostion();

    Ref<Node> playerEnemyPosition;
    Template battery;
    Ref<SpaceshipEnemy> spaceshipEnemy;
    /// The length of a teleport, and how far ahead of the start the packs stand.
    float battery_Dis_x = 12;
    float battery_Dis_y = 3.5F;
    /// Phases that have not begun.
    int numMinigamePhases = kPhases;
    int collectedItems = 0;
    int amountFullCollectedItems = 6;
    int amountBatteriesPackagesCollected = 0;

    /// Carries the pivot and the packs, and sinks.
    Ref<Node> minigameSystem;
    Ref<Node> pivotCharacterRotation;
    bool firstGameplay = true;
    std::array<Ref<SpaceshipBattery>, 2> batteries;
    /// Seconds from one end of the swing to the other; each phase takes the increment off.
    float speedRotation = 0;
    float speedRotationIncrement = 0.16F;
    float initialSpeedRotation = 0.92F;
    bool moveMinigameSystem = false;
    float fallingMinigameSystemSpeed = 0.7F;
    bool isFallingSpaceship = false;
    float speedFallingSpaceship = 20;
    /// The level's speed from before a rush; 0 when there is none.
    float oldLevelSpeed = 0;
    bool isTeleportIn = false;
    /// In seconds.
    float speedTeleport = 0.5F;
    Ref<SpriteGhostEffect> ghostEffect;
    PlayerStateFinishType currentFinishType = PlayerStateFinishType::None;
    Vec2 velocityRigidbody2D{};
    bool moveRigidbody2D = false;
};

} // namespace hk
