#pragma once

#include "game/player/minigames/minigame_state.h"

#include <vector>

namespace hk {

class PlaneMinigameObject;

/// The plane: the hero hangs under it, and slides towards its tail whenever the taps pause. If he holds on for five
/// seconds, the pace of the taps grades his reward.
class PlaneMinigameState : public MinigameState {
public:
    PlaneMinigameState() : MinigameState(Kind::Plane) {}

    void Describe(Fields& fields) override;
    void OnStartState() override;
    void OnRunningState() override;
    void OnFinishState(PlayerStateFinishType finishType) override;
    void OnPhysicsStep() override;

private:
    void StartGame();
    bool IsTapping() const { return startGame && !endGame; }
    void RecordTap();
    void Grade();
    Routine FinishCoolDown(PlayerStateFinishType finishType);
    /// Lets go of the plane.
    void FinishGame();

    /// The world x at which he is warned, and that at which he falls off.
    float halfPosX = -5;
    float endXPosition = -9;
    float minigameTime = 5;
    /// How long a tap holds him, and the unit of the grade.
    float minTapTime = 0.1F;

    Ref<PlaneMinigameObject> planeObject;
    bool startGame = false;
    bool endGame = false;
    /// When the tapping ends.
    float initialTime = 0;
    /// The intervals between this play's taps.
    std::vector<float> clickTimes;
    float lastTimeTap = 0;
    bool ishalfDistance = false;
    float rewardForce = 15;
    /// He may pull himself up again.
    bool canAnimate = true;
};

} // namespace hk
