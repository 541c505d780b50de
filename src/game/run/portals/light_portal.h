#pragma once

#include "engine/scene/component.h"

namespace hk {

class BaseEnemy;
class BossController;
class PlayerController;
class Rig;
class SpriteMask;

/// The entry or the exit of the world portal: a wall of light behind a shield that only enough speed breaks.
class LightPortal : public Component {
public:
    bool isFirstLightPortal = true;
    Ref<Collider> portalShieldDetector;

    /// Lets the boss wait here, and moves the shield out in front of him.
    void SetFirstLightPortal(BossController& waitingBoss);
    void ResetLightPortal();
    /// Turns the light to face the other way once it has been passed, and takes the shield away.
    void FlipPortal();

    void PlayerShieldCollision(PlayerController& character);
    void EnemyShieldCollision(BaseEnemy& baseEnemy);
    void PlayerLightPortalDetection();
    void BreakShield(PlayerController& character);
    void TurnOnShield(float position_Y);

    float GetPortalShieldBreakSpeed() const;
    float GetPortalShieldCharSpeedReduction() const;

    void Describe(Fields& fields) override;

private:
    float SpeedAgainstShield(const PlayerController& character) const;
    void LetThrough(PlayerController& character);

    Ref<Rig> portalShield;
    /// Holds the shield's rig and its trigger.
    Ref<Node> shield;
    Ref<BossController> boss;
    Ref<SpriteMask> mask;
};

} // namespace hk
