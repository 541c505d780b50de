#pragma once

#include "engine/tween/tween.h"
#include "game/run/enemies/common_enemy.h"

namespace hk {

/// The rainbow rocket. The hero rides it upwards, and at the top it bursts among the flyers.
class RocketEnemy : public CommonEnemy {
public:
    bool isHeightReached = false;
    /// Of the ride's climb.
    float verticalSpeed = 8;

    float Height() const override;
    int Coins() const override;
    float Velocity() const override;
    void Die(PlayerController* playerController, TypeNPCDie typeDie, bool deactivateEnemy) override;
    /// The ride begins.
    void HitEnemy(PlayerController& playerController);
    /// Lights the firework, which rides along until the rocket has shrunk, `enemyScaleDuration` from now.
    void DieParticleWhileMovingUp(float enemyScaleDuration);
    Node& InstantiateExplosiveParticle();
    Node& InstantiateDieParticle();

    void Describe(Fields& fields) override;

private:
    void Restart() override;
    void GeneralDie() override;
    /// Lets the firework drift away with the world.
    void ReleaseFirework();

    bool isEnemyBombExplosion = false;
    Ref<Node> firework;
    Tween shrinking;
};

} // namespace hk
