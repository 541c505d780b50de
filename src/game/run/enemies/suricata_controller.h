#pragma once

#include "game/run/enemies/base_enemy.h"

namespace hk {

class SuricataAnimationController;

/// The gift meerkat. It floats towards the hero's height and, once caught, rides in his backpack to the end of the run.
class SuricataController : public BaseEnemy {
public:
    /// It has begun to climb into the backpack.
    bool isHitAnimationCompleted = false;

    float Height() const override { return 7; }
    float Velocity() const override { return 15; }
    void Die(PlayerController* playerController, TypeNPCDie typeDie, bool deactivateEnemy) override;
    /// The hero catches it.
    void FollowCharacter();
    /// Jumps out of the backpack, to that offset from the hero.
    void GameOver(Vec3 character_offset);

    void OnStart() override;
    void OnFrame() override;

private:
    void Initialization() override;
    /// It is never pooled, and a caught one must stay as it is.
    void Restart() override {}
    Routine Catch();
    void ClimbIntoBackpack();

    Ref<SuricataAnimationController> suricataAnimControl;
    bool dunekindTaken = false;
};

} // namespace hk
