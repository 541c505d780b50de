/*
 * Sorts out who has reached the light: a bot has arrived at its goal, while the hero, running or
 * rolling, is handed on to the light portal.
 */
#include "game/run/portals/light_portal_detection.h"

#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "game/player/player_controller.h"
#include "game/run/game_control.h"
#include "game/run/portals/light_portal.h"
#include "game/run/portals/portal_contacts.h"
#include "game/run/tags.h"

namespace hk {

HK_COMPONENT(LightPortalDetection);

void LightPortalDetection::Describe(Fields& fields)
{
    HK_FIELDS(fields, lightPortal);
}

void LightPortalDetection::OnContact(Collider& other)
{
    log::Note("{}", EnumName(Game().Status()));
    const bool isCharacter = other.HasTag(tags::kPlayer);
    // The tag is tested first, because CharacterOf expects a collider that belongs to a player.
    if (isCharacter && CharacterOf(other).isBot) {
        CharacterOf(other).Bot_GoalReached(/*isRealLightPortalCollision=*/true);
    } else if (isCharacter || IsRollingHero(other)) {
        lightPortal->PlayerLightPortalDetection();
    }
}

} // namespace hk
