#pragma once

#include "engine/scene/component.h"

namespace hk {

/// Makes a button beat, again and again, to draw the eye.
class ButtonBeats : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine BeatAfterDelay();
    void beat();
    void nextBeat();

    float punchScale = 0.033F;
    float duration = 1;
    float delay = 1.1F;
    /// Each replaces its value above unless it is 0.
    float punchScaleOverride = 0;
    float durationOverride = 0;
    float delayOverride = 0;
    bool beatOn = false;
};

} // namespace hk
