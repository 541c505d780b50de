#pragma once

namespace hk {

/// What a scrolling object's bounds are measured from. `Collider` and `Undefined` give the point where it stands.
enum class BoundsSource { Collider, Collider2D, SpriteRenderer, Undefined };

} // namespace hk
