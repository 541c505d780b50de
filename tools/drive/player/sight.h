#pragma once

#include "engine/scene/node.h"

namespace hk {

/// Something on screen that can be touched, and how it has been seen to move.
struct Seen {
    Ref<Node> node;
    Bounds bounds;
    /// World units a second of game time; zero in the first frame.
    Vec2 velocity{};

    Vec2 CenterIn(float seconds) const { return Vec2(bounds.center) + velocity * seconds; }
};

/// What a player can see: the colliders inside the camera's view, and nothing beyond it.
class Sight {
public:
    /// Once a frame.
    void Look();

    const std::vector<Seen>& Things() const { return things; }

private:
    std::vector<Seen> things;
};

/// Where the hero will be, if he only flies on.
float HeroHeightIn(float seconds);

} // namespace hk
