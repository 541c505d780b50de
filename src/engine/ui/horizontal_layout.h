#pragma once

#include "engine/scene/component.h"

namespace hk {

/// Sets the x of its active children so that they stand side by side. A text without a width takes that of its letters.
class HorizontalLayout : public Component {
public:
    float spacing = 0;
    /// Where the row sits in the node's rectangle: 0 left, 0.5 centred, 1 right.
    float alignment = 0.5F;

    void Arrange();

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnAfterFrame() override;
};

} // namespace hk
