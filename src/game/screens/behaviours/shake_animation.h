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

    /// The wait before each shake.
    float starAnimation = 1;
    /// Replaces it unless it is 0 (`Overridden`).
    float starAnimationOverride = 0;
};

} // namespace hk
