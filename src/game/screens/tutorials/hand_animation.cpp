#include "game/screens/tutorials/hand_animation.h"

#include "engine/prelude.h"
#include "engine/ui/image.h"

namespace hk {
namespace {

using Kind = ProfileNames::handAnimation;

struct Aim {
    Vec2 punch;
    float angle;
};

/// By `handPostion`.
constexpr auto kAims = std::to_array<Aim>({
    {{-30, 50}, 0},
    {{0, -50}, -15},
    {{50, 30}, -73},
    {{50, 0}, 50},
    {{-50, 0}, -115},
    {{-30, -50}, 120},
    {{0, 50}, 160},
    {{30, -50}, 185},
});

constexpr TouchingHand::Ripple kSmallRipple{0.8F, 0.3F, 0.2F, 0.2F, Ease::OutExpo, Ease::OutBack};
constexpr TouchingHand::Ripple kBigRipple{0.8F, 0.35F, 0.35F, 0.25F, Ease::OutExpo, Ease::OutBack};
constexpr float kTapInterval = 1.5F;
constexpr float kHoldTime = 2;
constexpr float kRestAfterHold = 1;

} // namespace

HK_COMPONENT(HandAnimation);

void HandAnimation::Describe(Fields& fields)
{
    parts.Describe(fields);
    HK_FIELDS(fields, typeAnimation, phand, timeAnimation, delayTime, xposition, yposition, angule, inGame);
}

void HandAnimation::SetTypeAnimation(Kind type, ProfileNames::handPostion orientacion)
{
    typeAnimation = type;
    if (type == Kind::pointer || type == Kind::empty) {
        angulexyPosition(orientacion);
    }
    if (IsLive()) {
        Restart();
    }
}

void HandAnimation::angulexyPosition(ProfileNames::handPostion position)
{
    if (const auto index = static_cast<std::size_t>(position); index < kAims.size()) {
        xposition = kAims[index].punch.x;
        yposition = kAims[index].punch.y;
        angule = kAims[index].angle;
    }
}

void HandAnimation::OnEnable()
{
    Restart();
}

void HandAnimation::OnDisable()
{
    StopMoving();
}

void HandAnimation::StopMoving()
{
    StopAllRoutines();
    parts.Reset();
}

void HandAnimation::Restart()
{
    StopMoving();
    parts.unscaled = inGame;
    if (typeAnimation == Kind::tap) {
        TapAnimation();
    } else if (typeAnimation == Kind::pressAndHold) {
        PressAndHoldAnimation();
    } else {
        parts.hand->SetLocalAngles({0, 0, angule});
        PointToObject();
    }
}

void HandAnimation::PointToObject()
{
    tween::Kill(*parts.hand);
    tween::PunchPosition(*parts.hand, {xposition, yposition, 0}, timeAnimation, 8)
        .SetDelay(delayTime)
        .SetUnscaled(inGame)
        .OnComplete(this, [this] { PointToObject(); });
}

void HandAnimation::TapAnimation()
{
    parts.Tap(kSmallRipple, kBigRipple);
    StartRoutine(delayAnimationHand(kTapInterval));
}

void HandAnimation::PressAndHoldAnimation()
{
    parts.Tilt(/*down=*/true).OnComplete(this, [this] {
        parts.ShowRing(*parts.circleSmall, kSmallRipple, /*hideAfterwards=*/false);
        parts.ShowRing(*parts.circleBig, kBigRipple, /*hideAfterwards=*/false);
        parts.Tilt(/*down=*/false).SetDelay(kHoldTime).OnStart(this, [this] {
            parts.HideRing(*parts.circleSmall, kSmallRipple);
            parts.HideRing(*parts.circleBig, kBigRipple);
            StartRoutine(delayAnimationHand(kRestAfterHold));
        });
    });
}

Routine HandAnimation::delayAnimationHand(float seconds)
{
    co_await RealSeconds(seconds);
    if (typeAnimation == Kind::tap) {
        TapAnimation();
    } else {
        PressAndHoldAnimation();
    }
}

} // namespace hk
