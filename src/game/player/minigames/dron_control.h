#pragma once

#include "engine/scene/component.h"

namespace hk {

/// The joystick at the end of a drone's half circle of coins. Taking it calls the next drone.
class Dron_Control : public Component {
public:
    void OnCreate() override;
    void OnContact(Collider& other) override;
};

} // namespace hk
