#pragma once

#include "engine/scene/component.h"

namespace hk {

class LightPortal;

/// The trigger of a shield. It tells its light portal who has run into it.
class PortalShieldDetection : public Component {
public:
    void Describe(Fields& fields) override;
    void OnContact(Collider& other) override;

private:
    Ref<LightPortal> lightPortal;
};

} // namespace hk
