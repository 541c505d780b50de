#pragma once

#include "game/data/profile_names.h"
#include "game/run/enemies/common_enemy.h"

namespace hk {

class SharpTeethPlayerDetector;

/// The biter, in three grades. It snaps when the hero comes near, and a touch during the bite hurts him. Once it has
/// bitten him it keeps its jaws shut.
class SharpTeethEnemy : public CommonEnemy {
public:
    ProfileNames::Enemies typeSharpTeeth = ProfileNames::Enemies::Biter_normal;
    /// True during the bite.
    bool canAttack = false;

    float Height() const override;
    float Velocity() const override;
    void Die(PlayerController* playerController, TypeNPCDie typeDie, bool deactivateEnemy) override;
    /// It has bitten the hero. For all the name, it walks on.
    void DieAfterPlayerDamage(PlayerController& playerController);
    void Attack();
    /// The bite's clip calls this as it ends.
    void LoseAttackAbility();
    /// `particle` is 0 for the normal grade's effect, 1 for the silver's and 2 for the king's.
    void InstantiateBiterParticle(int particle);

    void Describe(Fields& fields) override;
    void OnEnable() override;

private:
    void Restart() override;
    void GeneralDie() override;
    void ValidateEncounter();
    void SetFirstEncounter();
    /// The three grades share one clip, which calls this as the jaws open.
    void ShowBite();

    Ref<SharpTeethPlayerDetector> playerDetector;
    bool enemyDamagesThePlayer = false;
    bool isEnemyBombExplosion = false;
    Color _SplatterColor = kWhite;
    Ref<Node> warningParticle;
};

} // namespace hk
