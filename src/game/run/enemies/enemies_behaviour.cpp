/*
 * Supplies the component macro for a marker type without code.
 */
#include "game/run/enemies/enemies_behaviour.h"

#include "engine/content/fields.h"

namespace hk {

HK_COMPONENT(EnemiesBehaviour);

} // namespace hk
