#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace hk {

/// Chases a target on a damped spring, and stays where it is once the target is gone.
class OffsetFollower : public Component {
public:
    void SetTarget(Node& target, bool canFollow);
    void SetSmoothTime(float time) { _SmoothTime = time; }
    void SetMaxSpeed(float maxSpeed) { _MaxSpeed = maxSpeed; }

    void Describe(Fields& fields) override;
    void OnFrame() override;

private:
    Ref<Node> TargetPosition;
    float _SmoothTime = 0.3F;
    float _MaxSpeed = 10;
    Vec3 _CurrentVelocity{};
    bool _CanFollow = false;
};

} // namespace hk
