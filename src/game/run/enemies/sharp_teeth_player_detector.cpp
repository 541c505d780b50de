/*
 * Watches for the hero with a collider of its own and sets off the biter's attack. It switches
 * itself off on contact, and the biter decides when it watches again.
 */
#include "game/run/enemies/sharp_teeth_player_detector.h"

#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "game/player/player_controller.h"
#include "game/run/enemies/sharp_teeth_enemy.h"
#include "game/run/game.h"
#include "game/run/tags.h"

namespace hk {

HK_COMPONENT(SharpTeethPlayerDetector);

void SharpTeethPlayerDetector::Describe(Fields& fields)
{
    HK_FIELDS(fields, sharpTeethEnemy);
}

void SharpTeethPlayerDetector::OnCreate()
{
    myCollider2D = GetNode().Get<Collider>();
}

void SharpTeethPlayerDetector::OnContact(Collider& other)
{
    if (other.HasTag(tags::kPlayer) && !Hero().npcDiedBySharpTeethEnemy) {
        // Off before the attack starts, so one approach cannot trigger several snaps.
        myCollider2D->SetEnabled(false);
        sharpTeethEnemy->Attack();
    }
}

void SharpTeethPlayerDetector::OnDisable()
{
    // Undoes the switch-off left by a bite, so a reused biter can notice the hero.
    EnableDetector();
}

void SharpTeethPlayerDetector::EnableDetector()
{
    myCollider2D->SetEnabled(true);
}

} // namespace hk
