#pragma once

#include "scenarios/scenario.h"

#include <functional>

namespace hk {

/// A scenario that begins on the launch screen, with every tutorial done.
class RunScenario : public Scenario {
protected:
    RunScenario();

    /// Starts the game over on an empty profile, but for that many finished runs. Nothing has run yet afterwards.
    void NewPlayer(int finishedRuns = 0, bool consent = false);
    /// Plays by finger until the parachute is open and the hero is the player's.
    void Launch();
    /// Plays by finger; ends the test if the results or the time come first.
    void PlayUntil(const std::function<bool()>& condition, double seconds = 120);
    /// Launches and then holds the hero still, above the enemies, while the world goes by.
    void Hover();

private:
    int profiles = 0;
};

} // namespace hk
