#pragma once

#include "game/run/enemies/common_enemy.h"

namespace hk {

/// The walking bomb. It blasts the hero high into the air, and takes its neighbours with it.
class BombEnemy : public CommonEnemy {
public:
    float Height() const override;
    int Coins() const override;
    float Velocity() const override;
    void Die(PlayerController* playerController, TypeNPCDie typeDie, bool deactivateEnemy) override;

private:
    void GeneralDie() override;
};

} // namespace hk
