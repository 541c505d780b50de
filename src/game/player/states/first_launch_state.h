#pragma once

#include "engine/tween/tween.h"
#include "game/player/states/base_player_state.h"

namespace hk {

class Template;

/// The opening of a run: three taps on the gauge, the jump, acrobatics as good as the taps were (one more tap cuts
/// them short with a dive), and the parachute. In challenge mode a countdown gives the start.
class FirstLaunchState : public BasePlayerState {
public:
    /// Under the parachute, until the first bounce.
    static constexpr float kGlideGravityScale = 0.9F;

    void Describe(Fields& fields) override;
    void OnStartState() override;
    void OnRunningState() override;
    void OnFinishState(PlayerStateFinishType finishType) override;

    /// A tap: on the gauge or, after the jump, for the dive.
    void PlayGaugeMinigame();

    /// The parachute's opening, which the bots share: up with a jerk, then back to that x. Returns the second move.
    static Tween SwingUnderParachute(Node& jumper, float x);

private:
    void PlayerInput();
    void StartCountdown();
    void GetMiniGameGaugeStats();
    void OpenGameView();
    void StartGameLevel();
    void InstantiatePlayerTrail();
    Node& AttachEffect(const Template& effect, Vec3 offset = {});
    void ValidateRacquetSpawn();
    void ActiveFreefall();
    Routine StartCountdownCoroutine();
    Routine LaunchFromAircraft();
    Routine Dive();
    Routine LaunchFromAircraftComplement();

    /// Where the trails and the parachute's effects start.
    Ref<Node> spawnerPivot;

    bool isGaugeMinigameFinished = false;
    bool isAutomaticallyPlayingTheGaugeMinigame = false;
    bool canBeFreefallAnimationActivated = false;
    int totalGaugeScore = 0;
    float percentageGauge = 0;
    float initialSpeed = 0;
    float maximumSpeed = 0;
    Ref<Node> playerDiveParticle;
    Ref<Node> playerFreefallParticle;
};

} // namespace hk
