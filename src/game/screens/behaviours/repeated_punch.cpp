/*
 * Chains punches by letting the end of one tween start the next, for as long as `isPunching`
 * holds.
 */
#include "game/screens/behaviours/repeated_punch.h"

#include "engine/prelude.h"

namespace hk {

void RepeatedPunch::Describe(Fields& fields)
{
    HK_FIELDS(fields, duration, delay, durationOverride, delayOverride);
}

void RepeatedPunch::OnEnable()
{
    duration = Overridden(duration, durationOverride);
    delay = Overridden(delay, delayOverride);
    StartRoutine(PunchAfter(delay));
}

void RepeatedPunch::OnDisable()
{
    Stop();
}

void RepeatedPunch::Stop()
{
    StopAllRoutines();
    // Cleared before the tween is completed: its completion callback is `PunchAgain`, which would
    // otherwise start another punch.
    isPunching = false;
    tween::Complete(GetNode());
}

Routine RepeatedPunch::PunchAfter(float delay)
{
    co_await Seconds(delay);
    if (!std::exchange(isPunching, true)) {
        PunchAgain();
    }
}

void RepeatedPunch::PunchAgain()
{
    if (isPunching) {
        Punch().OnComplete(this, [this] { PunchAgain(); });
    }
}

} // namespace hk
