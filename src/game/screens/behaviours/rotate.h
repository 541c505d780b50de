#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace hk {

/// Spins its node about y, like a coin on its edge.
class Rotate : public Component {
public:
    void OnCreate() override;
    void OnFrame() override;

private:
    Vec3 angle{};
};

} // namespace hk
