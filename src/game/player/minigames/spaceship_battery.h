#pragma once

#include "engine/scene/component.h"

namespace hk {

/// A pack of one or two batteries, for the spaceship to teleport onto.
class SpaceshipBattery : public Component {
public:
    int numBatteries = 0;

    /// Shows that many, and slides in to that x.
    void SettingUpBattery(int amountBatteries, float target_x);
    /// Shrinks away. Only the first call counts.
    void Hide();

    void Describe(Fields& fields) override;
    void OnContact(Collider& other) override;

private:
    void Pulse();

    Ref<Node> battery_One;
    Ref<Node> battery_Two;
};

} // namespace hk
