#pragma once

#include "engine/scene/component.h"

#include <string>

namespace hk {

/// Starts the install-attribution service, whatever the player's consent.
class AttributionInit : public Component {
public:
    void OnStart() override;

    static void InitAttribution(const std::string& appToken);
};

} // namespace hk
