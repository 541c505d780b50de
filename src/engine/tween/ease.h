#pragma once

#include <cstdint>

namespace hk {

// clang-format off
enum class Ease : std::uint8_t {
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    Linear,
    /// Holds the start until the very end.
    Step,
};
// clang-format on

/// The progress at time `t` of 0 to 1. It is exactly 0 and 1 at the ends.
float Evaluate(Ease ease, float t);

} // namespace hk
