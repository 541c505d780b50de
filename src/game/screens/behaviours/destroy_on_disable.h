#pragma once

#include "engine/scene/component.h"

namespace hk {

/// Destroys its node when that is deactivated.
class DestroyOnDisable : public Component {
public:
    void OnDisable() override;
};

} // namespace hk
