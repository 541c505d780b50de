#pragma once

#include "engine/scene/component.h"

namespace hk {

/// The fire under one of the hero's boots while the smash booster is in use. It lights again whenever he reappears.
class PlayerFireFootBehaviour : public Component {
public:
    void OnEnable() override { PlayFireFeet(); }

    void PlayFireFeet();
};

} // namespace hk
