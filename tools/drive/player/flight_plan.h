#pragma once

#include <functional>

namespace hk {

/// The feel of a flight in which each tap replaces the hero's vertical speed: what a practised player knows about
/// where his next few taps will take him.
struct FlightPlan {
    /// The seconds between two moments that he considers.
    static constexpr float kStep = 0.085F;

    /// The vertical speed right after a tap.
    float push = 0;
    /// The heights between which a tap does something.
    float lowestTap = -100;
    float highestTap = 100;
    /// How bad it would be to be at that height in that many seconds.
    std::function<float(float seconds, float y)> cost;

    /// Whether the best way through the next two seconds begins with a tap that is decided on now.
    bool WantsTap() const;
};

} // namespace hk
