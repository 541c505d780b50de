#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace hk {

/// Punches its node again and again while it is active, the first time after a wait, to draw the eye. What the punch
/// is belongs to the kind.
class RepeatedPunch : public Component {
public:
    void Describe(Fields& fields) override;
    /// Takes the scene's replacements for the timing, and begins the punches after `delay`, unless they are already
    /// going. A kind takes its own replacements first.
    void OnEnable() override;
    void OnDisable() override;

protected:
    /// Stops until the next activation, and leaves the node as it was before the punch.
    void Stop();
    virtual Tween Punch() = 0;
    /// A value that the scene may replace: by `replacement`, unless that is 0.
    static float Overridden(float value, float replacement) { return replacement != 0 ? replacement : value; }

    /// How long a punch takes.
    float duration = 1;
    /// The wait before the first punch.
    float delay = 1.1F;
    /// Each replaces its value above unless it is 0 (`Overridden`).
    float durationOverride = 0;
    float delayOverride = 0;

private:
    Routine PunchAfter(float delay);
    void PunchAgain();

    bool isPunching = false;
};

} // namespace hk
