/*
 * Supplies the loop of `RepeatedPunch` with wobbles about z.
 */
#include "game/screens/behaviours/shake_animation.h"

#include "engine/prelude.h"

namespace hk {
namespace {
constexpr Vec3 kWobble{0, 0, 15};
}

HK_COMPONENT(ShakeAnimation);

void ShakeAnimation::Describe(Fields& fields)
{
    RepeatedPunch::Describe(fields);
    HK_FIELDS(fields, starAnimation, starAnimationOverride);
    HK_ACTIONS(fields, Killanimation);
}

void ShakeAnimation::OnEnable()
{
    starAnimation = Overridden(starAnimation, starAnimationOverride);
    RepeatedPunch::OnEnable();
}

Tween ShakeAnimation::Punch()
{
    // The first shake waits for `delay` and then for this: 1.1 + 1 = 2.1 seconds with the
    // defaults.
    return tween::PunchRotation(GetNode(), kWobble, duration, 7).SetDelay(starAnimation);
}

} // namespace hk
