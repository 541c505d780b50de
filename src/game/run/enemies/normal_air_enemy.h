#pragma once

#include "game/run/enemies/common_enemy.h"

namespace hk {

/// The orange flyer: a bounce, coins and speed.
class NormalAirEnemy : public CommonEnemy {
public:
    float Height() const override;
    int Coins() const override;
    float Velocity() const override;
    void Die(PlayerController* playerController, TypeNPCDie typeDie, bool deactivateEnemy) override;

    void Describe(Fields& fields) override;

private:
    void GeneralDie() override;

    Color _SplatterColor = kWhite;
    bool isEnemyRainbowExplosion = false;
};

} // namespace hk
