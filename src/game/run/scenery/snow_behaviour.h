#pragma once

#include "engine/scene/component.h"

namespace hk {

class ParticleSystem;

/// Falling snow that can be made to follow the level's speed: the faster, the thicker and the more sideways.
class SnowBehaviour : public Component {
public:
    bool SnowIsControlledByPlayer() const { return snowIsControlledByPlayer; }
    void EnableSnowControlledByPlayer(bool enable) { snowIsControlledByPlayer = enable; }

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnPhysicsStep() override;

private:
    Ref<ParticleSystem> _ParticleSystem;
    bool snowIsControlledByPlayer = false;
    // In each pair, the first is the value at the slow end and the second that at the fast end.
    float _MinLevelSpeed = 25;
    float _MaxLevelSpeed = 80;
    float _MinParticleEmission = 8;
    float _MaxParticleEmission = 20;
    float _MinParticleLifetime = 8;
    float _MaxParticleLifetime = 2;
    float _MinParticleSpeed = -0.1F;
    float _MaxParticleSpeed = -10;
};

} // namespace hk
