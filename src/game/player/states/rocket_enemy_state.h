#pragma once

#include "game/player/states/base_player_state.h"

namespace hk {

class RocketEnemy;

/// The ride on a rainbow rocket: straight up, until it bursts as a firework and throws the hero clear.
class RocketEnemyState : public BasePlayerState {
public:
    void Describe(Fields& fields) override;
    void OnStartState() override;
    void OnRunningState() override;
    void OnFinishState(PlayerStateFinishType finishType) override;

private:
    Routine Ignite();
    void LetGo();

    /// Where he holds the rocket.
    Ref<Node> playerEnemyPosition;
    /// How long before the top the firework is lit.
    float timeBeforeInstantiateDieParticle = 0.25F;

    Ref<RocketEnemy> rocketEnemy;
    float verticalSpeed = 0;
    /// The y at which the ride ends.
    float height = 0;
    /// As they were before the ride.
    Ref<Node> parentEnemy;
    Vec3 enemyScale{1};
};

} // namespace hk
