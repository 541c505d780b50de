#pragma once

#include "engine/scene/component.h"

namespace hk {

class Body;

/// A developer's stand-in for the hero that needs no level: a press sends its body down, and an enemy sends it up.
class BouncePlayer : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFrame() override;
    void OnContact(Collider& other) override;
    void OnAfterFrame() override { hasCollide = false; }

    void Bounce();

private:
    float fallForce = 20;
    Ref<Body> body;
    bool hasCollide = false;
};

} // namespace hk
