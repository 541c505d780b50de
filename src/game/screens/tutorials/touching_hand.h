#pragma once

#include "engine/tween/tween.h"

namespace hk {

class Fields;
class Image;

/// A drawn hand that turns about its fingertip, and the two rings that spread from its touch.
struct TouchingHand {
    /// How one ring comes and goes.
    struct Ripple {
        float alpha;
        float fadeInTime;
        float growTime;
        float outTime;
        Ease fadeEase = Ease::OutQuad;
        Ease growEase = Ease::OutQuad;
    };

    Ref<Node> hand;
    Ref<Image> circleBig;
    Ref<Image> circleSmall;
    bool unscaled = true;

    /// Tips the hand onto the screen, or back.
    Tween Tilt(bool down) const;
    /// Down and up again, with both rings.
    void Tap(const Ripple& small, const Ripple& big) const;
    void ShowRing(Image& ring, const Ripple& ripple, bool hideAfterwards) const;
    void HideRing(Image& ring, const Ripple& ripple) const;
    /// Stops everything, with the hand upright at its origin and the rings gone.
    void Reset() const;

    void Describe(Fields& fields);
};

} // namespace hk
