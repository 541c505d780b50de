#pragma once

#include "engine/core/math.h"

#include <optional>

namespace hk {

class PlayerController;

/// Around what is drawn of the hero's body, of what he wears and rides and of the racquet that he carries, in world
/// units; none when nothing of it is drawn. Effects are left out, since they fly off or reach out by design:
/// particles, and whatever node under him carries them (his trails, streaks and dust, the ship's aiming beam).
std::optional<Rect> HeroDrawnBounds(const PlayerController& hero);

} // namespace hk
