#pragma once

#include "game/player/minigames/minigame_state.h"

namespace hk {

class SpiderEnemy;

/// The hero swings from drone to drone on a spider's web. A tap lets go, and another shoots the web at the next drone;
/// how far he has fallen by then decides whether the swing goes through its coins and takes the joystick, without which
/// no further drone comes.
class SpiderMinigameState : public MinigameState {
public:
    SpiderMinigameState() : MinigameState(Kind::Spider) {}

    /// Drones brought so far, not counting the spider's own.
    int phaseCounter = 0;

    /// A swing is over.
    void PhaseCompleted();
    void DronControlTaken();
    void AddCollectedItems(int amount) { collectedItems += amount; }
    /// The alien coins that the last drone is to lay out.
    int Prize() const { return hcCoinsReward; }

    void Describe(Fields& fields) override;
    void OnStartState() override;
    void OnRunningState() override;
    void OnFinishState(PlayerStateFinishType finishType) override;

private:
    static constexpr int kPhases = 3;

    void NextPhase();
    Routine Finish(PlayerStateFinishType finishType);
    void ResetValues();

    Ref<Node> playerEnemyPosition;
    Ref<SpiderEnemy> spiderEnemy;
    /// Drones still to come.
    int numMinigamePhases = kPhases;
    int collectedItems = 0;
    int amountFullCollectedItems = 0;
    int coinsPerPhase = 12;
    bool dronControlItemCollected = true;
    /// No drone is coming, so there is nothing to shoot at.
    bool avoidInputByNotDronControlItemCollected = false;
    PlayerStateFinishType currentFinishType = PlayerStateFinishType::None;
};

} // namespace hk
