#pragma once

#include "engine/scene/component.h"

namespace hk {

/// Marks a node as a black screen. It has no behaviour of its own.
class VFXBlackScreen : public Component {};

} // namespace hk
