#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace hk {

class Canvas;

/// Keeps a widget beside the hero: it snaps to him when it is shown, and trails him smoothly from then on.
class UIElementCharacterFollower : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override { StartPosition(); }
    void OnAfterFrame() override { UpdatePosition(); }

private:
    void GetComponents();
    void StartPosition();
    void UpdatePosition();
    Vec3 Target() const;

    /// From the hero, in world units.
    Vec3 _PositionOffset{};
    float _SmoothTime = 0.3F;
    float _MaxSpeed = 10;
    Vec3 _CurrentVelocity{};
    Ref<Canvas> parentCanvas;
};

} // namespace hk
