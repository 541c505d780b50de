#include "game/screens/behaviours/button_beats.h"

#include "engine/prelude.h"
#include "game/screens/ui_tweens.h"

namespace hk {
namespace {
constexpr float kRestBetweenBeats = 1;
}

HK_COMPONENT(ButtonBeats);

void ButtonBeats::Describe(Fields& fields)
{
    HK_FIELDS(fields, punchScale, duration, delay, punchScaleOverride, durationOverride, delayOverride);
}

void ButtonBeats::OnEnable()
{
    punchScale = Overridden(punchScale, punchScaleOverride);
    duration = Overridden(duration, durationOverride);
    delay = Overridden(delay, delayOverride);
    StartAfter(delay);
}

Tween ButtonBeats::Punch()
{
    const float punch = PunchThatFits(GetNode(), punchScale);
    return tween::PunchScale(GetNode(), {punch, punch, 0}, duration, 6).SetDelay(kRestBetweenBeats);
}

} // namespace hk
