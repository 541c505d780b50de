#pragma once

#include "game/player/states/base_player_state.h"

namespace hk {

class BombEnemy;

/// The ride on a bomb's blast, which throws the hero to a fixed height.
class BombEnemyState : public BasePlayerState {
public:
    void OnStartState() override;
    void OnRunningState() override;
    void OnFinishState(PlayerStateFinishType finishType) override;

private:
    Ref<BombEnemy> bombEnemy;
    /// The y at which the ride ends.
    float height = 0;
};

} // namespace hk
