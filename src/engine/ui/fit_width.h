#pragma once

#include "engine/scene/component.h"

namespace hk {

/// Sets its node's width to that of what it shows, and `margin` on either side, so that a window whose rows are
/// hidden closes in around those left, and opens out again when they come back. The width stays centred on the
/// node: it reaches as far as the content does on its farther side.
///
/// The content is every active child that stands on the node's middle across, and what lies under it. A child
/// anchored to the left or right edge, such as a close button in a corner, follows the width and sets none of it.
class FitWidth : public Component {
public:
    float margin = 0;

    void Fit();

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnAfterFrame() override;
};

} // namespace hk
