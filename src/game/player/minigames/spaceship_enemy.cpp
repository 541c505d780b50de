/*
 * Turns a pickup into the ship that the hero rides: HideEnemy fixes it to the given node, breaks
 * the glass and leaves a separate pilot behind. After that, calls from its rider show or hide its
 * beam and engine effects, until Die or Die_2 blows it up.
 */
#include "game/player/minigames/spaceship_enemy.h"

#include "engine/prelude.h"
#include "engine/render/sprite_renderer.h"
#include "game/run/game.h"
#include "game/screens/effects/vfx_manager.h"

namespace hk {
namespace {

constexpr float kSignHeight = 1.3F;
constexpr Vec3 kPilotOffset{0.026F, 0.322F, 0};
constexpr Vec3 kLaserAngles{-90, 0, 0};

} // namespace

HK_COMPONENT(SpaceshipEnemy);

SpaceshipEnemy::SpaceshipEnemy() : MinigamePickup(ProfileNames::encounters::spaceship, kSignHeight) {}

void SpaceshipEnemy::Describe(Fields& fields)
{
    MinigamePickup::Describe(fields);
    HK_FIELDS(fields, phaseSpeed, finalBounce, glass, enemy, laser_pivot, propulsorVFX, thrusterVFX, electricityVFX,
              glass_break, enemy_fake);
}

void SpaceshipEnemy::HideEnemy(Node& parent)
{
    Node& node = GetNode();
    // Moved first, since the glass effect and the thrown pilot are placed by the ship's new
    // position.
    node.SetParent(&parent);
    node.SetLocalPosition({});
    Vfx().Spaceship_GlassBreak.Instantiate(node.Position());
    enemy->SetActive(false);
    glass->picture = glass_break;
    ShowLaser();
    StopMovement();
    enemy_fake.Instantiate(node.Position() + kPilotOffset);
    SetFirstEncounter();
}

void SpaceshipEnemy::ShowLaser()
{
    // Made once and then only switched, so showing it in each phase adds no second beam.
    if (laser) {
        laser->SetActive(true);
    } else {
        laser = Vfx().Spaceship_Laser.Instantiate(laser_pivot->Position(), laser_pivot.Get());
        laser->SetLocalAngles(kLaserAngles);
    }
}

void SpaceshipEnemy::HideLaser()
{
    if (laser) {
        laser->SetActive(false);
    }
}

void SpaceshipEnemy::ShowEngine(bool isBoosting)
{
    propulsorVFX->SetActive(!isBoosting);
    thrusterVFX->SetActive(isBoosting);
    electricityVFX->SetActive(isBoosting);
}

void SpaceshipEnemy::Die(PlayerController* playerController, TypeNPCDie typeDie, bool deactivateEnemy)
{
    // Explosion and base handling come first, as they still need the node that is destroyed next.
    Die_2(playerController, typeDie, deactivateEnemy);
    GetNode().Destroy();
}

void SpaceshipEnemy::Die_2(PlayerController* playerController, TypeNPCDie typeDie, bool deactivateEnemy)
{
    ShowDeathEffect(Vfx().Spaceship_Explode);
    BaseEnemy::Die(playerController, typeDie, deactivateEnemy);
}

} // namespace hk
