#pragma once

#include "engine/scene/routine.h"
#include "game/run/enemies/base_enemy.h"

namespace hk {

/// The airliner that waits above the level for the whole run. Its first child is the point that the hero hangs from.
class PlaneMinigameObject : public BaseEnemy {
public:
    /// The hero has grabbed it: it comes down into sight.
    void Hit();
    /// Flies off, to wait for him again.
    void HidePlane();
    /// Portals do not reach it.
    void Die(PlayerController* playerController, TypeNPCDie typeDie, bool deactivateEnemy) override;

private:
    void Initialization() override;
    void Restart() override;
    void InstantiatePortalHitParticle() override {}
    void DieCoolDown();
    Routine ComeIntoSightWithTheRun();

    Vec3 initialPosition{};
};

} // namespace hk
