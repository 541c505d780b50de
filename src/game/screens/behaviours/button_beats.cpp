/*
 * Supplies the loop of `RepeatedPunch` with a punch of the node's x and y scale, after a rest of
 * one second.
 */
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
    RepeatedPunch::Describe(fields);
    HK_FIELDS(fields, punchScale, punchScaleOverride);
}

void ButtonBeats::OnEnable()
{
    punchScale = Overridden(punchScale, punchScaleOverride);
    RepeatedPunch::OnEnable();
}

Tween ButtonBeats::Punch()
{
    // Fitted again for each beat, so it follows the node's current size and place.
    const float punch = PunchThatFits(GetNode(), punchScale);
    return tween::PunchScale(GetNode(), {punch, punch, 0}, duration, 6).SetDelay(kRestBetweenBeats);
}

} // namespace hk
