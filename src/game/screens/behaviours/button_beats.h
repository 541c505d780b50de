#pragma once

#include "game/screens/behaviours/repeated_punch.h"

namespace hk {

/// Makes a button beat, again and again, to draw the eye.
class ButtonBeats : public RepeatedPunch {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

private:
    Tween Punch() override;

    float punchScale = 0.033F;
    float duration = 1;
    float delay = 1.1F;
    /// Each replaces its value above unless it is 0 (`Overridden`).
    float punchScaleOverride = 0;
    float durationOverride = 0;
    float delayOverride = 0;
};

} // namespace hk
