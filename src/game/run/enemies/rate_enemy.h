#pragma once

namespace hk {

/// One phase of the ground enemies' spacing: the range of their gaps, and the distance that it goes with.
struct RateEnemy {
    float rate_Min = 0;
    float rate_Max = 0;
    float distance = 0;

    RateEnemy() = default;
    RateEnemy(float rate_Min, float rate_Max, float distance = 0)
        : rate_Min(rate_Min), rate_Max(rate_Max), distance(distance)
    {
    }

    void UpdateRateValues(float newMin, float newMax)
    {
        rate_Min = newMin;
        rate_Max = newMax;
    }
    /// Adds that fraction of each rate to it.
    void MultiplyRateValues(float factor)
    {
        rate_Min += rate_Min * factor;
        rate_Max += rate_Max * factor;
    }
};

} // namespace hk
