// Doing as the tutorials say, by finger, in the menu and on the results screen.
#pragma once

#include "drive/rehearsal.h"

namespace hk {

/// The usable control nearest to the tutorial hand's fingertip; nothing while no hand is shown.
std::optional<UsableControl> PointedControl();

/// Presses what the hand points at, or taps a dialogue away. False when no tutorial is open.
bool TakeTutorialStep(Rehearsal& game);

/// The same, once the screen has settled.
bool FollowTutorialStep(Rehearsal& game);

/// Follows until the tutorial closes or has led into another scene. False when it goes on and on: a dead end.
bool FollowTutorial(Rehearsal& game);

} // namespace hk
