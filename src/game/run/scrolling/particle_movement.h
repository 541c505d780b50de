#pragma once

#include "game/run/scrolling/moving_object.h"

namespace hk {

/// Lets an effect hang where it was made for a moment, and then drift away with the world.
class ParticleMovement : public MovingObject {
public:
    float timeEnableMovement = 0.15F;

    /// Drifts at once, in step with the portal and the foreground.
    void MoveParticleWithPortalSpeed();
    float GetOverriddenBaseSpeed() const override;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFrame() override;

private:
    float timer = 0;
};

} // namespace hk
