#pragma once

#include "game/run/scrolling/moving_object.h"

namespace hk {

/// A piece of the background. It scrolls with the level, and stands still while the run is over.
class BGElement : public MovingObject {
public:
    void OnCreate() override;
    void OnFrame() override;
};

} // namespace hk
