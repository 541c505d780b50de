#pragma once

#include "engine/scene/component.h"

namespace hk {

/// A reward inside a bubble of the gel. It is a child of that bubble, and vanishes with it when it is taken.
class ItemPortalBase : public Component {
public:
    virtual void DoFunctionality() = 0;
    virtual void DesactivateBubbleParent();

    void OnContact(Collider& other) override;
};

} // namespace hk
