#pragma once

#include "engine/scene/routine.h"

namespace hk {

class Component;

/// Starts `handOver`, a routine of `owner` that hands something to one of the player's own programs: a picture to
/// share, a page to read. It comes up there a moment later, while the game is still in front and takes his presses,
/// so nothing is handed over while another hand-over is under way anywhere in the game or ended less than a double
/// click ago: such a press is the rest of his double tap, and would give him a second copy or a second page.
void HandOver(Component& owner, Routine handOver);

} // namespace hk
