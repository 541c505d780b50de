#pragma once

#include "game/run/enemies/common_enemy.h"

namespace hk {

/// The walker. It changes its look with the world, and is squashed flat before it goes.
class NormalGroundEnemy : public CommonEnemy {
public:
    /// The part of the body that is squashed.
    Ref<Node> feet;

    float Height() const override;
    int Coins() const override;
    float Velocity() const override;
    void Die(PlayerController* playerController, TypeNPCDie typeDie, bool deactivateEnemy) override;
    /// Puts on a world's look, which is a skin of its rig.
    void OverrideAnimator(std::string_view animatorOverride);
    Color EnemyColorOnLevel() const;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnStart() override;

private:
    void Initialization() override;
    void Restart() override;
    void GeneralDie() override;

    /// The number of this run among the player's runs.
    int currentSession = 0;
    Vec3 feetInitialLocalScale{1};
    Ref<PlayerController> _playerController;
    Color _FirstLevelColor = kWhite;
    Color _SecondLevelColor = kWhite;
    Color _ThirdLevelColor = kWhite;
    Color _ForthLevelColor = kWhite;
    Color _FifthLevelColor = kWhite;
};

} // namespace hk
