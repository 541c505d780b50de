#pragma once

#include "engine/scene/component.h"

namespace hk {

/// Makes its node wobble, again and again.
class ShakeAnimation : public Component {
public:
    /// Stops until the next activation.
    void Killanimation();

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine ShakeAfterDelay();
    void shake();
    void nextshake();

    float duration = 1;
    /// The wait before the first shake, and the one before each.
    float delay = 1.1F;
    float starAnimation = 1;
    /// Each replaces its value above unless it is 0.
    float durationOverride = 0;
    float delayOverride = 0;
    float starAnimationOverride = 0;
    bool shakeOn = false;
};

} // namespace hk
