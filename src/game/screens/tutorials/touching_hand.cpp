/*
 * Animates a hand node and two ring images with tweens that run side by side and follow
 * `unscaled`. `Tap` tips the hand and starts both rings at once; `Reset` kills whatever still runs
 * before it restores the resting pose.
 */
#include "game/screens/tutorials/touching_hand.h"

#include "engine/prelude.h"
#include "engine/ui/image.h"

namespace hk {
namespace {
constexpr float kTiltAngle = 30;
constexpr float kTiltTime = 0.2F;
} // namespace

void TouchingHand::Describe(Fields& fields)
{
    HK_FIELDS(fields, hand, circleBig, circleSmall);
}

Tween TouchingHand::Tilt(bool down) const
{
    return tween::LocalRotate(*hand, {down ? kTiltAngle : 0, 0, 0}, kTiltTime)
        .SetEase(Ease::OutQuart)
        .SetUnscaled(unscaled);
}

void TouchingHand::Tap(const Ripple& small, const Ripple& big) const
{
    // The callback holds a copy of this struct, so the way back up does not need the original to
    // be still there.
    Tilt(/*down=*/true).OnComplete(hand.Get(), [*this] { Tilt(/*down=*/false); });
    ShowRing(*circleSmall, small, /*hideAfterwards=*/true);
    ShowRing(*circleBig, big, /*hideAfterwards=*/true);
}

void TouchingHand::ShowRing(Image& ring, const Ripple& ripple, bool hideAfterwards) const
{
    tween::Fade(ring, ripple.alpha, ripple.fadeInTime).SetEase(ripple.fadeEase).SetUnscaled(unscaled);
    tween::Scale(ring.GetNode(), 1, ripple.growTime).SetEase(ripple.growEase).SetUnscaled(unscaled);
    if (hideAfterwards) {
        // Each way out waits for its own way in: with a `fadeInTime` of 0.1 and a `growTime` of
        // 0.3, the ring starts to fade at 0.1 while it is still growing.
        tween::Fade(ring, 0, ripple.outTime).SetDelay(ripple.fadeInTime).SetUnscaled(unscaled);
        tween::Scale(ring.GetNode(), 0, ripple.outTime).SetDelay(ripple.growTime).SetUnscaled(unscaled);
    }
}

void TouchingHand::HideRing(Image& ring, const Ripple& ripple) const
{
    tween::Fade(ring, 0, ripple.outTime).SetUnscaled(unscaled);
    tween::Scale(ring.GetNode(), 0, ripple.outTime).SetUnscaled(unscaled);
}

void TouchingHand::Reset() const
{
    tween::Kill(*hand);
    hand->SetLocalPosition({});
    hand->SetLocalAngles({});
    for (const Ref<Image>& ring : {circleSmall, circleBig}) {
        // Fades run on the image and scales on its node, so both have to be killed. A survivor
        // would overwrite the values set below.
        tween::Kill(*ring);
        tween::Kill(ring->GetNode());
        ring->color.a = 0;
        ring->GetNode().SetLocalScale(0);
    }
}

} // namespace hk
