#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace hk {

/// An invisible marker that scrolls with the world. How far it is from the origin is the run's distance.
class CharacterDistanceReference : public Component {
public:
    /// In tenths of the level's speed.
    float speed = 1;
    Vec3 direction{-1, 0, 0};

    virtual void Move();

    void Describe(Fields& fields) override;
    void OnFrame() override;
};

} // namespace hk
