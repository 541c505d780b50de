#pragma once

#include "engine/core/random.h"

namespace hk {

/// One weighted range of a table of gifts.
struct RandomSelection {
    int minValue = 0;
    int maxValue = 0;
    float probability = 0;

    /// Either end can come out.
    int GetValue() const { return Rng().Int(minValue, maxValue + 1); }
};

} // namespace hk
