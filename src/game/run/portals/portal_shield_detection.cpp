/*
 * Sorts what touches the shield's trigger and reports it to the light portal. The player tag is
 * tested first, then the rolling hero, then the enemy tag, so one contact makes at most one
 * report, and a collider that fits none of them is ignored.
 */
#include "game/run/portals/portal_shield_detection.h"

#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "game/player/player_controller.h"
#include "game/run/enemies/base_enemy.h"
#include "game/run/game_control.h"
#include "game/run/portals/light_portal.h"
#include "game/run/portals/portal_contacts.h"
#include "game/run/tags.h"

namespace hk {

HK_COMPONENT(PortalShieldDetection);

void PortalShieldDetection::Describe(Fields& fields)
{
    HK_FIELDS(fields, lightPortal);
}

void PortalShieldDetection::OnContact(Collider& other)
{
    if (other.HasTag(tags::kPlayer)) {
        lightPortal->PlayerShieldCollision(CharacterOf(other));
    } else if (IsRollingHero(other)) {
        // A crash in the very step after his roll has ended would cut a revive short.
        if (Game().Status() != GameControl::GameStatus::GameOver) {
            lightPortal->PlayerShieldCollision(Hero());
        }
    } else if (other.HasTag(tags::kEnemy)) {
        lightPortal->EnemyShieldCollision(other.GetNode().Get<BaseEnemy>());
    }
}

} // namespace hk
