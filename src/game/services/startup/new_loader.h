#pragma once

#include "engine/scene/component.h"

namespace hk {

/// Spins its node, as a sign that something is loading.
class NewLoader : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFrame() override;

private:
    /// Clockwise.
    bool clock = false;
    /// Degrees a second.
    float speed = 100;
};

} // namespace hk
