#pragma once

#include "engine/scene/component.h"

namespace hk {

class SpriteMask;

/// Keeps the sprite mask on its node switched off while the world portal is open.
class InteractiveCloudMask : public Component {
public:
    void SetIsInteractable(bool isWorldPortalOpen);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<SpriteMask> _SpriteMask;
};

} // namespace hk
