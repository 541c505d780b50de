#pragma once

#include "engine/scene/component.h"

namespace hk {

/// Lifts the earth as the camera climbs, so that it seems far away and stays in sight up to the top of the level.
class EarthBehaviour : public Component {
public:
    void OnStart() override;
    void OnAfterFrame() override;

private:
    float initialPosition_y = 0;
    float yMaxPosition = 0;
};

} // namespace hk
