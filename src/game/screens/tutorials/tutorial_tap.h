#pragma once

#include "engine/scene/component.h"

namespace hk {

/// Marks a tutorial's tap catcher.
class TutorialTap : public Component {};

} // namespace hk
