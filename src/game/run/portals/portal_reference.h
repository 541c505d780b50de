#pragma once

#include "engine/scene/component.h"

namespace hk {

class PlayerController;

/// A trigger on the way to a shield, at which the camera closes in and the hero braces himself.
class PortalReference : public Component {
public:
    void PlayerCollision(PlayerController& character);

    void OnContact(Collider& other) override;
};

} // namespace hk
