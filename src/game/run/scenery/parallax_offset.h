#pragma once

#include "game/run/scenery/texture_scroller.h"

namespace hk {

class Image;

/// Scrolls the picture of a sprite, or else of a widget, with the level's speed.
class ParallaxOffset : public TextureScroller {
public:
    void OnStart() override;
    void OnFrame() override;

private:
    Ref<Image> _rawImage;
};

} // namespace hk
