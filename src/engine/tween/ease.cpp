/*
 * Turns the linear time of a tween into eased progress. Each family has only its In curve worked
 * out; `Evaluate` finds family and form from the order of the enum, and mirrors that curve for Out
 * and InOut.
 */
#include "engine/tween/ease.h"

#include "engine/core/math.h"

#include <cmath>

namespace hk {
namespace {

constexpr float kBackOvershoot = 1.70158F;

// Neighbouring parabolas cross at height 1, so the lowest at each `t` is the bounce under way.
float OutBounce(float t)
{
    constexpr float kStiffness = 7.5625F;
    constexpr float kSpan = 2.75F;
    const auto arc = [t](float peak, float height) {
        return kStiffness * (t - peak / kSpan) * (t - peak / kSpan) + height;
    };
    return std::min({arc(0, 0), arc(1.5F, 0.75F), arc(2.25F, 0.9375F), arc(2.625F, 0.984375F)});
}

/// The "In" form of a family; the other two are made from it.
float EaseIn(Ease family, float t, bool bothWays)
{
    switch (family) {
    case Ease::InSine:
        return 1 - std::cos(t * kPi / 2);
    case Ease::InQuad:
        return t * t;
    case Ease::InCubic:
        return t * t * t;
    case Ease::InQuart:
        return t * t * t * t;
    case Ease::InQuint:
        return t * t * t * t * t;
    case Ease::InExpo:
        return std::exp2(10 * (t - 1));
    case Ease::InCirc:
        return 1 - std::sqrt(1 - t * t);
    case Ease::InBack: {
        // Widened for InOut, so that each half still overshoots by a tenth.
        const float overshoot = kBackOvershoot * (bothWays ? 1.525F : 1);
        return t * t * ((overshoot + 1) * t - overshoot);
    }
    case Ease::InElastic:
        return -std::exp2(10 * (t - 1)) * std::sin((10 * t - 10.75F) * 2 * kPi / 3);
    // Only `InBounce` gets here.
    default:
        return 1 - OutBounce(1 - t);
    }
}

} // namespace

float Evaluate(Ease ease, float t)
{
    // Some curves miss their ends, as `InExpo` gives 2^-10 at 0, so the ends bypass them.
    if (t <= 0 || t >= 1 || ease == Ease::Linear) {
        return Clamp01(t);
    }
    if (ease == Ease::Step) {
        return 0;
    }
    // The families stand in threes from 0: `InOutQuad` is 5, so its form is 2 and its family 3,
    // `InQuad`.
    const int form = static_cast<int>(ease) % 3;
    const auto family = static_cast<Ease>(static_cast<int>(ease) - form);
    if (form == 0) {
        return EaseIn(family, t, false);
    }
    if (form == 1) {
        return 1 - EaseIn(family, 1 - t, false);
    }
    return t < 0.5F ? EaseIn(family, 2 * t, true) / 2 : 1 - EaseIn(family, 2 - 2 * t, true) / 2;
}

} // namespace hk
