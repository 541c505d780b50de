#pragma once

#include "game/run/scenery/texture_scroller.h"

namespace hk {

/// Scrolls the picture of a layer of clouds, at a pace of its own or with the level's speed.
class CloudParallax : public TextureScroller {
public:
    bool useLevelBaseSpeed = false;

    /// Brakes a rising layer, and then lets it drift with the level.
    void DecreaseSpeed();

    void Describe(Fields& fields) override;
    void OnFrame() override;

private:
    Routine Brake();
};

} // namespace hk
