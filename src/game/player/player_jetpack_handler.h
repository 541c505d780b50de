#pragma once

#include "engine/scene/component.h"

#include <vector>

namespace hk {

class ParticleSystem;

/// The flames of the hero's jetpack: a puff for each thrust, and a steady burn.
class PlayerJetpackHandler : public Component {
public:
    void Describe(Fields& fields) override;
    void OnDisable() override;

    void PlaySingleFire();
    void PlayFireLoop();
    void StopFire();
    void StopFireLoop();

private:
    std::vector<Ref<ParticleSystem>> _FireParticles;
    std::vector<Ref<ParticleSystem>> _FireLoopParticles;
};

} // namespace hk
