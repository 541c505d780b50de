#pragma once

#include "engine/scene/component.h"

namespace hk {

class ParticleSystem;
class PlayerController;

/// Streaks the air around the hero once the run is fast: more lines, and quicker ones, the faster it gets.
class PlayerSpeedLinesDetection : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFrame() override;

private:
    Ref<ParticleSystem> _SpeedLines;
    float _SimulationSpeedMultiplier = 1;
    float _MinLevelSpeed = 25;
    float _MaxLevelSpeed = 80;
    float _MinEmissionRate = 3;
    float _MaxEmissionRate = 12;
    Ref<PlayerController> _PlayerController;
};

} // namespace hk
