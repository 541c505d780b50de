#pragma once

#include "engine/scene/component.h"

namespace hk {

/// Writes the frames a second into its node's `Text`, twice a second.
class FrameRateLabel : public Component {
public:
    void OnFrame() override;

private:
    int frames = 0;
    float seconds = 0;
};

} // namespace hk
