#pragma once

#include "engine/input/input.h"

#include <bitset>
#include <vector>

namespace hk {

/// The state behind `Input`.
struct InputState {
    using Keys = std::bitset<256>;

    /// For the next frame.
    std::vector<InputEvent> queued;

    Vec2 position{};
    bool down = false;
    bool pressed = false;
    bool released = false;
    Keys keysDown;
    Keys keysPressed;
    /// This frame's text, with the erase and enter keys in their places.
    std::string typed;

    void BeginFrame();
    void Apply(const InputEvent& event);
};

} // namespace hk
