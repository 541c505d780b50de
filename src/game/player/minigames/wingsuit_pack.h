#pragma once

#include "game/player/minigames/minigame_pickup.h"

namespace hk {

class Body;

/// The wingsuit's pickup. It sinks as it comes, the faster the faster the level is, and is lost on the ground.
class WingsuitPack : public MinigamePickup {
public:
    WingsuitPack();

    /// The hero has put it on.
    void Hide();
    void Die(PlayerController* playerController, TypeNPCDie typeDie, bool deactivateEnemy) override;

    void Describe(Fields& fields) override;
    void OnFrame() override;
    void OnContact(Collider& other) override;

private:
    void Initialization() override;

    Ref<Body> myRigidbody2D;
    /// The speed that its gravity was set for, and how far the level's may stray from that.
    float lastGameSpeed = 0;
    float rangeGameSpeed = 3;
};

} // namespace hk
