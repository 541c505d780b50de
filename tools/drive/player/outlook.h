#pragma once

#include "drive/player/sight.h"

namespace hk {

/// What the hero is about to hit, as far as a player can tell from the screen, and what that is worth: above 0 for a
/// good hit, below 0 for one that costs speed, and 0 where he cannot see.
class Outlook {
public:
    explicit Outlook(const Sight& sight);

    /// If he only flies on.
    float WorthOfFlight() const { return worthOfFlight; }
    /// The seconds until that flight meets something.
    float FlightSeconds() const { return flightSeconds; }
    /// Of a dive from that height after `delay`, allowing for a finger that is a little early or late.
    float WorthOfDive(float delay, float height) const;
    /// How many below him that do no harm come under him within these seconds, and 0 if one that bites does.
    int RidesWithin(float seconds) const;

private:
    struct Target {
        const Seen* seen;
        float worth;
    };

    float WorthOfExactDive(float delay, float height) const;
    float WorthOfGround(float seconds) const;

    std::vector<Target> targets;
    float heroX;
    float heroRadius;
    float groundY;
    /// Whatever he will meet within these seconds on the ground is already in view.
    float groundForesight = 0;
    float worthOfFlight = 0;
    float flightSeconds = 0;
};

} // namespace hk
