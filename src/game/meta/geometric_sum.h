#pragma once

#include <cmath>

namespace hk {

/// The sum of `count` powers of `ratio`, from its `first` on. It makes a reward grow with the upgrades bought.
inline double GeometricSum(float ratio, int first, int count)
{
    const double base = ratio;
    return (std::pow(base, first) - std::pow(base, static_cast<double>(first) + count)) / (1 - ratio);
}

} // namespace hk
