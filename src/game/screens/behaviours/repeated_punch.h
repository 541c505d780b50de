#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace hk {

/// Punches its node again and again while it is active, the first time after a wait, to draw the eye. What the punch
/// is belongs to the kind.
class RepeatedPunch : public Component {
public:
    void OnDisable() override;

protected:
    /// Begins the punches after that wait, unless they are already going.
    void StartAfter(float delay);
    /// Stops until the next activation, and leaves the node as it was before the punch.
    void Stop();
    virtual Tween Punch() = 0;
    /// A value that the scene may replace: by `replacement`, unless that is 0.
    static float Overridden(float value, float replacement) { return replacement != 0 ? replacement : value; }

private:
    Routine PunchAfter(float delay);
    void PunchAgain();

    bool isPunching = false;
};

} // namespace hk
