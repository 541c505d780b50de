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
    /// Replaces it unless it is 0 (`Overridden`).
    float punchScaleOverride = 0;
};

} // namespace hk
