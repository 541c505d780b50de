/*
 * Adjusts the falling pack's gravity to the level's speed and settles how it leaves the scene. On
 * the ground it bursts and is destroyed. If the hero puts it on, Hide only deactivates it, because
 * the minigame still holds it and calls Die at the end.
 */
#include "game/player/minigames/wingsuit_pack.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "game/run/level_manager.h"
#include "game/run/tags.h"
#include "game/screens/effects/vfx_manager.h"

namespace hk {
namespace {

constexpr float kSignHeight = 0.6F;
// Gives a scale of 0.05 at speed 75. The slow threshold of 0.012 is reached at about speed 18, and
// below that the fixed 0.004 applies.
constexpr float kGravityPerSpeed = 0.05F / 75;
/// A pack in a slow level is long on its way, and must hardly sink at all.
constexpr float kSlowLevelThreshold = 0.012F;
constexpr float kSlowLevelGravity = 0.004F;

} // namespace

HK_COMPONENT(WingsuitPack);

WingsuitPack::WingsuitPack() : MinigamePickup(ProfileNames::encounters::wingsuit, kSignHeight) {}

void WingsuitPack::Describe(Fields& fields)
{
    MinigamePickup::Describe(fields);
    HK_FIELDS(fields, rangeGameSpeed);
}

void WingsuitPack::Initialization()
{
    MinigamePickup::Initialization();
    myRigidbody2D = GetNode().Get<Body>();
}

void WingsuitPack::OnFrame()
{
    MinigamePickup::OnFrame();
    const LevelManager& level = Level();
    const float speed = Clamp(level.currentSpeed, level.minClampLevelSpeed, level.maxClampLevelSpeed);
    // Small changes of speed are ignored: with gravity set at 40, a speed of 42 leaves it alone
    // and 44 sets it anew.
    if (std::abs(speed - lastGameSpeed) > rangeGameSpeed) {
        const float gravity = speed * kGravityPerSpeed;
        myRigidbody2D->gravityScale = gravity < kSlowLevelThreshold ? kSlowLevelGravity : gravity;
        lastGameSpeed = speed;
    }
}

void WingsuitPack::OnContact(Collider& other)
{
    if (other.HasTag(tags::kGround)) {
        Vfx().Wingsuit_LoseSuit.Instantiate(GetNode().Position());
        GetNode().Destroy();
    }
}

void WingsuitPack::Hide()
{
    SetFirstEncounter();
    GetNode().SetActive(false);
    Vfx().Player_Hit_Wingsuit.Instantiate(GetNode().Position());
}

void WingsuitPack::Die(PlayerController* playerController, TypeNPCDie typeDie, bool deactivateEnemy)
{
    MinigamePickup::Die(playerController, typeDie, deactivateEnemy);
    GetNode().Destroy();
}

} // namespace hk
