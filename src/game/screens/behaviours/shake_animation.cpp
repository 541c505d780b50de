#include "game/screens/behaviours/shake_animation.h"

#include "engine/prelude.h"

namespace hk {
namespace {
constexpr Vec3 kWobble{0, 0, 15};
}

HK_COMPONENT(ShakeAnimation);

void ShakeAnimation::Describe(Fields& fields)
{
    HK_FIELDS(fields, duration, delay, starAnimation, durationOverride, delayOverride, starAnimationOverride);
    HK_ACTIONS(fields, Killanimation);
}

void ShakeAnimation::OnEnable()
{
    duration = Overridden(duration, durationOverride);
    delay = Overridden(delay, delayOverride);
    starAnimation = Overridden(starAnimation, starAnimationOverride);
    StartAfter(delay);
}

Tween ShakeAnimation::Punch()
{
    return tween::PunchRotation(GetNode(), kWobble, duration, 7).SetDelay(starAnimation);
}

} // namespace hk
