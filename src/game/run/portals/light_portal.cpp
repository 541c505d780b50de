/*
 * Decides what happens when a hero, a bot or an enemy meets a portal's shield, and opens or closes
 * the world portal once the light behind it is reached. PlayerShieldCollision weighs the speed
 * against this portal's tuning, then either breaks the shield and lets the character through more
 * slowly, or lights the shield and kills him. isFirstLightPortal tells entry from exit and selects
 * both the tuning and what follows. SetFirstLightPortal prepares the entry, and ResetLightPortal
 * puts mask and shield back and switches the node off.
 */
#include "game/run/portals/light_portal.h"

#include "engine/animation/rig.h"
#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "engine/render/sprite_mask.h"
#include "game/data/data_manager.h"
#include "game/player/player_controller.h"
#include "game/run/boss/boss_controller.h"
#include "game/run/enemies/base_enemy.h"
#include "game/run/game_control.h"
#include "game/run/level_manager.h"
#include "game/run/portals/world_portal.h"
#include "game/screens/effects/vfx_manager.h"
#include "game/services/audio/sfx_manager.h"

namespace hk {
namespace {

constexpr float kEntryShieldLead = 10;
constexpr Vec3 kBreakEffectOffset{-0.25F, 0, 0};

} // namespace

HK_COMPONENT(LightPortal);

void LightPortal::Describe(Fields& fields)
{
    HK_FIELDS(fields, isFirstLightPortal, portalShield, portalShieldDetector, shield, mask);
}

void LightPortal::SetFirstLightPortal(BossController& waitingBoss)
{
    // Challenge mode sets no boss here, so the later uses have to test for one.
    if (!Level().isChallengeModeEnable) {
        boss = waitingBoss;
        boss->VanishBehind(*mask);
        boss->GetNode().SetActive(true);
    }
    const Vec3 position = GetNode().Position();
    // Ten units to the left of the light: a light at x 50 has its shield at x 40.
    shield->SetPosition({position.x - kEntryShieldLead, position.y, 0});
}

void LightPortal::ResetLightPortal()
{
    mask->SetEnabled(true);
    shield->SetActive(true);
    portalShield->Play("Portal_Shield_Off");
    GetNode().SetActive(false);
}

void LightPortal::FlipPortal()
{
    // Works on the current scale, so a second call would turn the light back: x goes from 1 to -1
    // to 1.
    GetNode().SetLocalScale(GetNode().LocalScale() * Vec3(-1, 1, 1));
    portalShield->GetNode().Parent()->SetActive(false);
}

void LightPortal::PlayerShieldCollision(PlayerController& character)
{
    // Ended first, so that he is no longer in the minigame when he breaks through or dies.
    if (character.isRunningMinigame) {
        character.FinishCurrentState(PlayerController::PlayerStateFinishType::Incomplete_Fast);
    }
    if (SpeedAgainstShield(character) >= GetPortalShieldBreakSpeed() || Level().forceCrossingPortalShield) {
        // Cleared by any break, even one that the speed alone would have managed, so one grant
        // never opens two shields. Speed equal to the limit is enough.
        Level().forceCrossingPortalShield = false;
        BreakShield(character);
        LetThrough(character);
    } else {
        TurnOnShield(character.GetNode().Position().y);
        if (character.rolling) {
            // The crash takes the place of his death on the ground.
            character.ResetTypeDie();
        }
        character.Die(TypeNPCDie::OnPortal);
        if (boss) {
            boss->SetBossState(BossController::BossState::Laugh);
        }
    }
    // Done after a pass and after a death alike, but at the exit only.
    if (!isFirstLightPortal) {
        Level().worldPortal->ResetEnemyRecycleObject();
    }
}

// A bot is judged by its own speed, the hero by the level's. In a challenge the hero counts as
// standing still at the exit, so a shield with a break speed above zero opens only through
// forceCrossingPortalShield.
float LightPortal::SpeedAgainstShield(const PlayerController& character) const
{
    if (character.isBot) {
        return character.bot_currentSpeed;
    }
    // A race ends in its first portal.
    return !isFirstLightPortal && Level().isChallengeModeEnable ? 0 : Level().currentSpeed;
}

void LightPortal::LetThrough(PlayerController& character)
{
    if (character.isBot) {
        character.Bot_ReduceSpeed(GetPortalShieldCharSpeedReduction(), /*evaluateMinSpeed=*/false);
    } else {
        Level().ReduceSpeed(GetPortalShieldCharSpeedReduction(), /*evaluateMinSpeed=*/false);
    }

    if (isFirstLightPortal) {
        character.ResetState();
        if (boss) {
            boss->SetBossState(BossController::BossState::Run);
        }
    } else {
        character.hitSecondPortal = true;
        // A rolling hero no longer touches the ground, and would fall through it.
        if (!character.rolling) {
            character.EnablePhysics(/*smooth=*/true);
        }
    }
}

void LightPortal::EnemyShieldCollision(BaseEnemy& baseEnemy)
{
    baseEnemy.Die(nullptr, TypeNPCDie::OnPortal, /*deactivateEnemy=*/true);
}

void LightPortal::PlayerLightPortalDetection()
{
    // A hero who is revived inside the light touches it a second time.
    WorldPortal& portal = *Level().worldPortal;
    // The entry acts only on a closed portal and the exit only on an open one, which is what lets
    // a repeated touch pass without effect.
    if (isFirstLightPortal && !portal.IsWorldPortalOpen) {
        portal.ShowWorldPortal();
    } else if (!isFirstLightPortal && portal.IsWorldPortalOpen) {
        portal.HideWorldPortal();
    }
}

void LightPortal::BreakShield(PlayerController& character)
{
    Node& wall = portalShield->GetNode();
    const Vec3 impact = character.GetNode().Position();
    // The wall is moved before its position is read below, so that the effect appears at the
    // height of the impact.
    wall.SetY(impact.y);
    Vfx().InstantiateParticle(Vfx().Player_BreakPortal, wall.Position() + kBreakEffectOffset, &wall);
    Vfx().InstantiateParticle(Vfx().Portal_BrokenShield, impact);
    portalShield->SetTrigger("Break");
    // A bot's break is seen, but it neither slows the game down nor posts the sound.
    if (!character.isBot) {
        Game().SetSlowMotion(/*desaceleration=*/4, /*slowdownFactor=*/0.02F, /*delay=*/0, /*keepTime=*/0.5F);
        Sfx().breakShieldEvent.Post(GetNode());
    }
}

void LightPortal::TurnOnShield(float position_Y)
{
    portalShield->GetNode().SetY(position_Y);
    portalShield->SetTrigger("On");
}

float LightPortal::GetPortalShieldBreakSpeed() const
{
    return isFirstLightPortal ? Tuning().portalShield_1_BreakSpeed : Tuning().portalShield_2_BreakSpeed;
}

float LightPortal::GetPortalShieldCharSpeedReduction() const
{
    return isFirstLightPortal ? Tuning().portalShield_1_SpeedCharReduction : Tuning().portalShield_2_SpeedCharReduction;
}

} // namespace hk
