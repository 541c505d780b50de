#pragma once

#include "engine/content/template.h"
#include "game/player/minigames/minigame_pickup.h"

#include <vector>

namespace hk {

class JetpackBullet;

/// The jetpack ace: a pickup until the hero robs him, and then the other side of the duel.
class JetpackEnemy : public MinigamePickup {
public:
    JetpackEnemy();

    /// The hero has taken the jetpack.
    void Hit();
    /// The hero has caught him.
    void Touched();
    void DeleteBullets();
    /// Leaves for good: upwards if he has won, and at once if he was caught.
    void Dissapear();
    void Die(PlayerController* playerController, TypeNPCDie typeDie, bool deactivateEnemy) override;

    void Describe(Fields& fields) override;

private:
    void CreateBulletPool();
    void Attack();
    void Rotate();
    void DieCoolDown();

    /// The seconds between two throws.
    float timeToAttack = 1.1F;
    Template bulletPrefab;
    std::vector<Ref<JetpackBullet>> bulletPool;
    /// Where a bolt charges.
    Ref<Node> bulletSpawner;
    bool touched = false;
};

} // namespace hk
