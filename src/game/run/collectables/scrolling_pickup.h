#pragma once

#include "engine/scene/component.h"

namespace hk {

class MovingObject;
class Template;

/// Something that scrolls by like an enemy and is picked up by a touch. The world portal swallows it.
class ScrollingPickup : public Component {
public:
    void OnCreate() override { Initialization(); }
    void OnFrame() override { Movement(); }
    void OnContact(Collider& other) override;

protected:
    virtual void Initialization();
    virtual void Movement();
    virtual void OnTouched() = 0;
    /// Goes back to its pool with that effect and a chime.
    void Vanish(const Template& effect);

private:
    Ref<MovingObject> myMovingObject;
};

} // namespace hk
