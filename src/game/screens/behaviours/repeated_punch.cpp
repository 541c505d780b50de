#include "game/screens/behaviours/repeated_punch.h"

#include "engine/prelude.h"

namespace hk {

void RepeatedPunch::OnDisable()
{
    Stop();
}

void RepeatedPunch::StartAfter(float delay)
{
    StartRoutine(PunchAfter(delay));
}

void RepeatedPunch::Stop()
{
    StopAllRoutines();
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
