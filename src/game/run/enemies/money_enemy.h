#pragma once

#include "game/run/enemies/common_enemy.h"

namespace hk {

/// The walking purse: many coins, and no speed.
class MoneyEnemy : public CommonEnemy {
public:
    float Height() const override;
    int Coins() const override;
    void Die(PlayerController* playerController, TypeNPCDie typeDie, bool deactivateEnemy) override;

    void Describe(Fields& fields) override;

private:
    void GeneralDie() override;

    Color _SplatterColor = kWhite;
    bool isEnemyBombExplosion = false;
};

} // namespace hk
