#pragma once

#include "engine/scene/component.h"

namespace hk {

/// A developer's aid, to put into a scene while working on it: A slows the game, S speeds it up and D resets it.
class TimeController : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFrame() override;

private:
    /// The change of the time scale in each frame that a key is held.
    float difference = 0.01F;
};

} // namespace hk
