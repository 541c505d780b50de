/*
 * Registers a marker component that has no fields or behaviour.
 */
#include "game/screens/effects/vfx_black_screen.h"

#include "engine/prelude.h"

namespace hk {

HK_COMPONENT(VFXBlackScreen);

} // namespace hk
