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
    punchScale = punchScaleOverride != 0 ? punchScaleOverride : punchScale;
    duration = durationOverride != 0 ? durationOverride : duration;
    delay = delayOverride != 0 ? delayOverride : delay;
    StartAfter(delay);
}

Tween ButtonBeats::Punch()
{
    const float punch = PunchThatFits(GetNode(), punchScale);
    return tween::PunchScale(GetNode(), {punch, punch, 0}, duration, 6).SetDelay(kRestBetweenBeats);
}

} // namespace hk
