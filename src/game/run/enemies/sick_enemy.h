#pragma once

#include "game/run/enemies/common_enemy.h"

namespace hk {

/// The flyer with a cold. It sneezes its spikes out on a steady beat, and can be hit safely only in between.
class SickEnemy : public CommonEnemy {
public:
    enum class SickEnemyState { Idle, Attack };

    /// False once it has hurt the hero.
    bool canAttack = true;

    float Height() const override;
    int Coins() const override;
    float Velocity() const override;
    void Die(PlayerController* playerController, TypeNPCDie typeDie, bool deactivateEnemy) override;
    /// It has pricked the hero. For all the name, it flies on.
    void DieAfterPlayerDamage(PlayerController& playerController);
    SickEnemyState GetCurrentState() const { return currentState; }
    /// The sneeze's clip calls this.
    void Sneeze();

    void Describe(Fields& fields) override;
    void OnEnable() override;

private:
    void Restart() override;
    void ActivateAttack();
    void DeactivateAttack();
    /// Idles so that the wind-up ends just as the next sneeze begins.
    void AwaitSneeze(float seconds);
    void ValidateEncounter();
    void SetFirstEncounter();

    /// The seconds between two sneezes, and those that one lasts.
    float sneezeTime = 2;
    float activeCooldown = 0.5F;
    Ref<Node> body;
    Color _SplatterColor = kWhite;
    SickEnemyState currentState = SickEnemyState::Idle;
};

} // namespace hk
