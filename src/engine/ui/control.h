#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace hk {

/// A widget that answers the finger. A press on a graphic goes to all controls of the nearest node, from the graphic's
/// own upwards, that has any. Points are in the world of the interface camera.
class Control : public Component {
public:
    /// Off, the control ignores the finger but still keeps it from whatever lies behind.
    bool interactable = true;

    /// Live, interactable, and under no group that is switched off.
    bool IsUsable() const;

    virtual void OnPress(Vec2 /*point*/) {}
    virtual void OnDrag(Vec2 /*point*/) {}
    virtual void OnRelease() {}
    /// A release over the control that was pressed.
    virtual void OnClick() {}

    void Describe(Fields& fields) override;
};

/// Switches the controls on and below its node.
class InputGroup : public Component {
public:
    bool interactable = true;
    /// Off, the finger passes through to whatever lies behind.
    bool blocksInput = true;

    void Describe(Fields& fields) override;
};

/// The node whose controls a finger at that screen point would reach; null over nothing, and over a bare graphic.
Node* ControlNodeAt(Vec2 screenPoint);
bool IsWidgetAt(Vec2 screenPoint);

} // namespace hk
