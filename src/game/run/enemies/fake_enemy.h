#pragma once

#include "engine/scene/component.h"

namespace hk {

/// A stand-in for an enemy that has been knocked off its seat. It tumbles out of the screen and is gone.
class FakeEnemy : public Component {
public:
    void OnEnable() override { ThrowEnemy(); }

private:
    void ThrowEnemy();
};

} // namespace hk
