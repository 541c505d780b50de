#pragma once

#include "engine/scene/component.h"

namespace hk {

/// Marks a node as belonging to the enemies. It has no behaviour.
class EnemiesBehaviour : public Component {};

} // namespace hk
