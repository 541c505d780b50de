/*
 * Decides what touching the ground does to him: end a minigame, kill him, or cost him speed and
 * bounce him up again. GroundCollision is reached from a physics contact or from
 * CatchFallThroughGround, which checks his position instead. Landings and walker hits share one
 * time stamp, so a walker touched right after a landing does not count.
 */
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "game/data/data_manager.h"
#include "game/player/player_controller.h"
#include "game/run/enemies/base_enemy.h"
#include "game/run/level_manager.h"
#include "game/screens/effects/vfx_manager.h"
#include "game/services/audio/sfx_manager.h"

namespace hk {
namespace {

constexpr float kNearGround = 3;
constexpr Vec3 kBumpEffectOffset{0, -0.86F, 0};
constexpr Vec3 kSmashEffectOffset{0, -1.25F, 0};

float GroundY()
{
    return Level().ground->Position().y;
}

} // namespace

bool PlayerController::IsNearGround(const BaseEnemy& enemy)
{
    // Only height matters. With the ground at -4, an enemy at -1.5 is near and one at -1 is not.
    return std::abs(enemy.GetNode().Position().y - GroundY()) < kNearGround;
}

/// False, and no stamp, when the last one is too fresh.
bool PlayerController::StampGroundContact()
{
    const bool isDue = Time::Now() > lastGroundEnemyTypeCollision + fireRate;
    if (isDue) {
        lastGroundEnemyTypeCollision = Time::Now();
    }
    return isDue;
}

/// A contact only begins once, so a bounce that is cancelled while he still touches the ground needs another.
void PlayerController::CatchFallThroughGround()
{
    // Asks for a downward speed, so a hero already bouncing up is not landed again while his lower
    // edge is still in the ground.
    if (IsAlive() && myHitCircle->IsLive() && myBody->velocity.y < 0 && GetBounds().Min().y <= GroundY()) {
        GroundCollision();
    }
}

void PlayerController::GroundCollision()
{
    hitPortal = false;
    // A revived hero may start on the ground; until he falls, touching it neither kills nor slows
    // him.
    if (secondOpportunityActive && myBody->velocity.y >= 0) {
        return;
    }
    secondOpportunityActive = false;
    // Landing in a minigame only ends it: no penalty, death check or bounce follows here.
    if (isRunningMinigame) {
        FinishCurrentState(PlayerStateFinishType::Incomplete_Ground);
        return;
    }

    // One step of a fast fall takes him half a unit into the ground.
    Node& node = GetNode();
    // Only ever lifts him. With the ground at -4 and a radius of 1, a y of -3.5 becomes -3, and
    // -2.8 stays.
    node.SetY(std::max(node.Position().y, GroundY() + initialHitRadius));
    if (!isBot) {
        Level().forceCrossingPortalShield = false;
    }
    CancelThePressAndHoldEvent();
    StampGroundContact();
    // Tests the speed he lands with, before the penalty. A landing that takes him down to the
    // minimum is survived; the next one at that speed kills.
    if (ToInt(OwnSpeed()) <= ToInt(Level().minimumSpeed)) {
        Die(TypeNPCDie::OnGround);
        return;
    }
    npcDiedBySharpTeethEnemy = false;

    const DataManager& tuning = Tuning();
    // The first landing after the launch costs no speed, and inside the world portal there is
    // neither effect nor cost, though he still bounces.
    if (isFirstLaunchFromAircraft) {
        ShowGroundSmash();
    } else if (!IsInsideWorldPortal()) {
        if (isPowerSmashActive) {
            ShowGroundSmash();
        } else {
            Vfx().InstantiateParticle(Vfx().Player_Hit_Ground, node.Position() + kBumpEffectOffset);
            SetAnimationState(AnimationState::InGame_Ground);
        }
        LoseSpeed(isPowerSmashActive ? tuning.SpeedGroundPenaltyWithPowerSmash()
                                     : tuning.SpeedGroundPenaltyNoPowerSmash(),
                  /*flashes=*/true);
    }
    // Cleared only here, since the effects and the penalty above depend on it.
    const bool smashed = std::exchange(isPowerSmashActive, false);
    Bounce(smashed ? tuning.groundNormalWithPowerSmashHeight : tuning.groundNormalHeight);
}

void PlayerController::ShowGroundSmash()
{
    const Vec3 position = GetNode().Position() + kSmashEffectOffset;
    Vfx().InstantiateParticle(Vfx().Player_SmashGround, position);
    Vfx().InstantiateParticle(Vfx().Player_SmashDust, position);
    if (!isBot) {
        Sfx().player_smashGround.Post(GetNode());
    }
    SetAnimationState(AnimationState::InGame_Smash_Out);
}

void PlayerController::CreateHit_Player_smashDust_ForAnyThingInGroundParticle(float xPosition)
{
    Vfx().InstantiateParticle(Vfx().Player_SmashDust, {xPosition, Level().groundPosition_Y, 0});
    Sfx().player_smashGround.Post(GetNode());
}

} // namespace hk
