#pragma once

#include "engine/scene/component.h"

namespace hk {

/// Destroys its node some scaled seconds after its creation.
class DestroyOnSeconds : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    float _DestroyTime = 0;
};

} // namespace hk
