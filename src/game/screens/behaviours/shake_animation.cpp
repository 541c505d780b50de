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
    duration = durationOverride != 0 ? durationOverride : duration;
    delay = delayOverride != 0 ? delayOverride : delay;
    starAnimation = starAnimationOverride != 0 ? starAnimationOverride : starAnimation;
    StartRoutine(ShakeAfterDelay());
}

void ShakeAnimation::OnDisable()
{
    Killanimation();
}

void ShakeAnimation::Killanimation()
{
    StopAllRoutines();
    shakeOn = false;
    tween::Complete(GetNode());
}

Routine ShakeAnimation::ShakeAfterDelay()
{
    co_await Seconds(delay);
    if (!std::exchange(shakeOn, true)) {
        shake();
    }
}

void ShakeAnimation::shake()
{
    tween::PunchRotation(GetNode(), kWobble, duration, 7).SetDelay(starAnimation).OnComplete(this, [this] {
        nextshake();
    });
}

void ShakeAnimation::nextshake()
{
    if (shakeOn) {
        shake();
    }
}

} // namespace hk
