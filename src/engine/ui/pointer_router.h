#pragma once

#include "engine/core/ref.h"
#include "engine/input/input.h"

namespace hk {

class Node;

/// Takes the finger's events to the controls that it came down on.
class PointerRouter {
public:
    void Route(const InputEvent& event);
    bool LastPressHitWidget() const { return lastPressHitWidget; }

private:
    Ref<Node> pressed;
    bool lastPressHitWidget = false;
};

} // namespace hk
