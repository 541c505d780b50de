#pragma once

#include "engine/scene/component.h"

namespace hk {

class LightPortal;

/// The trigger behind a shield. The hero passes through the light here; for a rival bot it is the finish line.
class LightPortalDetection : public Component {
public:
    void Describe(Fields& fields) override;
    void OnContact(Collider& other) override;

private:
    Ref<LightPortal> lightPortal;
};

} // namespace hk
