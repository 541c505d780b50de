#pragma once

#include "engine/scene/component.h"

namespace hk {

/// Carries a recycle margin. It has no behaviour: the recycling is done by `MovingObject`.
class OutOfBoundsRecycle : public Component {
public:
    float DestroyDistanceBehindBounds = 5;

    void Describe(Fields& fields) override;
};

} // namespace hk
