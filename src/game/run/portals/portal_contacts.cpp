/*
 * Finds the character behind a collider, for the code that handles portal contacts.
 */
#include "game/run/portals/portal_contacts.h"

#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "game/player/player_controller.h"
#include "game/run/level_manager.h"
#include "game/run/tags.h"

namespace hk {

PlayerController& CharacterOf(const Collider& collider)
{
    return Level().isChallengeModeEnable ? collider.GetNode().Get<PlayerController>() : Hero();
}

bool IsRollingHero(const Collider& collider)
{
    // The circle sits below the character's node, so its owner is sought among the parents and
    // compared with the hero.
    return collider.HasTag(tags::kToHidePortal) && Hero().rolling &&
           collider.GetNode().FindInParents<PlayerController>() == &Hero();
}

} // namespace hk
