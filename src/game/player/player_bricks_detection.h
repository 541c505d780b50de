#pragma once

#include "engine/scene/component.h"

namespace hk {

class PlayerController;
class PortalGenerator;

/// Bursts the gel that the hero flies through inside the world portal. The gel slows him, and holds him for good once
/// he has no speed left. It is enabled only while the portal is open.
class PlayerBricksDetection : public Component {
public:
    void Init();
    /// Whether any bubble is near enough to hold him.
    bool IsGelAround() const;

    void OnFrame() override;

    Ref<PortalGenerator> portal;

private:
    Ref<PlayerController> mainCharacter;
};

} // namespace hk
