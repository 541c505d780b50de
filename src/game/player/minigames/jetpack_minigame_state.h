#pragma once

#include "game/player/minigames/minigame_state.h"

namespace hk {

class JetpackEnemy;
class PlayerJetpackHandler;

/// The jetpack duel: each tap thrusts the hero up. The ace whom he has robbed rushes ahead, throws bolts and drifts
/// back; catching him wins, and a bolt or the ground loses.
class JetpackMinigameState : public MinigameState {
public:
    /// Nothing can be won in `None`, the first second. The next contact in `Fight` opens the ace to `Defeat`.
    enum class State : std::uint8_t { None, Fight, Defeat };

    JetpackMinigameState() : MinigameState(Kind::Jetpack) {}

    float force = 10;
    /// Taps above this height do nothing.
    float yLimit = 10;

    void PlayerControl();

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStartState() override;
    void OnRunningState() override;
    void OnFinishState(PlayerStateFinishType finishType) override;
    void OnContact(Collider& other) override;
    void OnDestroy() override;

private:
    Routine LetEnemyEscape();
    Routine FinishGameCoolDown();

    /// Kept after the duel, for as long as he lives.
    Ref<JetpackEnemy> jetpackEnemy;
    Ref<PlayerJetpackHandler> jetpackHandler;
    State state = State::None;
    /// The duel is decided.
    bool endMinigame = true;
};

} // namespace hk
