#pragma once

namespace hk {

class Collider;
class PlayerController;

/// Whose collider tagged "Player" this is. Only challenge mode has anyone but the hero.
PlayerController& CharacterOf(const Collider& collider);

/// Whether this is the circle that stands in for the hero's own while he rolls along the ground.
bool IsRollingHero(const Collider& collider);

} // namespace hk
