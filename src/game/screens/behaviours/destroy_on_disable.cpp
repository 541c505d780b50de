/*
 * Turns the deactivation of a node into its destruction.
 */
#include "game/screens/behaviours/destroy_on_disable.h"

#include "engine/prelude.h"

namespace hk {

HK_COMPONENT(DestroyOnDisable);

void DestroyOnDisable::OnDisable()
{
    GetNode().Destroy();
}

} // namespace hk
