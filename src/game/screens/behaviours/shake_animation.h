#pragma once

#include "game/screens/behaviours/repeated_punch.h"

namespace hk {

/// Makes its node wobble, again and again.
class ShakeAnimation : public RepeatedPunch {
public:
    /// Stops until the next activation.
    void Killanimation() { Stop(); }

    void Describe(Fields& fields) override;
    void OnEnable() override;

private:
    Tween Punch() override;

    float duration = 1;
    /// The wait before the first shake.
    float delay = 1.1F;
    /// The wait before each shake.
    float starAnimation = 1;
    /// Each replaces its value above unless it is 0 (`Overridden`).
    float durationOverride = 0;
    float delayOverride = 0;
    float starAnimationOverride = 0;
};

} // namespace hk
