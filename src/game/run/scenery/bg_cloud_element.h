#pragma once

#include "game/run/scrolling/moving_object.h"

namespace hk {

/// A cloud that drifts at the clouds' own speed, and rushes upwards while the hero falls from the aircraft.
class BGCloudElement : public MovingObject {
public:
    float GetOverriddenBaseSpeed() const override;

    void OnFrame() override;
};

} // namespace hk
