/*
 * Times the hero's smash, turns it into a fall and sends him back up on the bounce. PowerSmash()
 * starts the cooldown, drives the body downwards and raises isPowerSmashActive; Bounce() reads
 * that flag for its extra speed and then lowers it. While it is up, CanDoPowerSmash() refuses
 * another smash. PowerSmash() does not ask CanDoPowerSmash() itself, so a caller that wants the
 * limits kept must ask first.
 */
#include "engine/physics/body.h"
#include "engine/prelude.h"
#include "game/data/data_manager.h"
#include "game/player/player_controller.h"
#include "game/run/camera_control.h"
#include "game/run/game_control.h"
#include "game/run/level_manager.h"
#include "game/screens/effects/vfx_manager.h"
#include "game/screens/game_view.h"
#include "game/screens/ui_controller.h"
#include "game/services/audio/sfx_manager.h"
#include "game/services/social/achieves_manager.h"

#include <cmath>

namespace hk {
namespace {

constexpr float kSmashBoosterCooldownFactor = 0.25F;
constexpr Vec3 kIndicatorOffset{1.2F, 0.7F, 0};

/// Factors on a bounce's speed: out of a smash, and what a perfect launch adds to the first bounce.
constexpr float kSmashBounceFactor = 1.2F;
constexpr float kPerfectLaunchBonus = 0.3F;

/// For the achievements: the seconds over which smashes are counted, and within which one answers a bite.
constexpr float kSmashCountWindow = 5;
constexpr float kQuickAnswerWindow = 0.25F;

} // namespace

float PlayerController::PowerSmashRate() const
{
    float rate = Tuning().powerSmashCooldown;
    if (currentCharacterMechanic == CharacterMechanic::StayInAir) {
        rate *= stayInAirMechanicCooldown;
    } else if (currentCharacterMechanic == CharacterMechanic::SkySurf) {
        rate *= skySurfMechanicCooldown;
    }
    return Level().isSmashBoosterUsed ? rate * kSmashBoosterCooldownFactor : rate;
}

bool PlayerController::CanDoPowerSmash() const
{
    const float now = Time::Now();
    // Both times must have passed: the smash's own cooldown, and fireRate seconds since the last
    // touch of a ground enemy.
    const bool isRested = now > nextPowerSmashUse && now > lastGroundEnemyTypeCollision + fireRate;
    return IsAlive() && isRested && !isPowerSmashActive && !npcDiedBySharpTeethEnemy &&
           !Level().isFinalStageBossFight && GetNode().Position().y < heightLimit;
}

void PlayerController::PowerSmash()
{
    // Must come before the surf check, because it sets fillCooldownInputBar to true and the surf
    // has to turn that off again.
    StartSmashCooldown();
    if (isSkySurfMechanicStarted) {
        // The bar refills once the surf is over.
        fillCooldownInputBar = false;
    }
    if (!isBot) {
        Ui().gameView->CooldownInputBarEmpty();
        Ui().gameView->StopSmashFire();
        if (currentTutorial == ProfileNames::Tutorials::SmashPower) {
            Ui().CloseNormalTutorial();
            Game().SetSlowMotion(4, 0.02F, 0, 0.3F);
        }
        Sfx().player_fall.Post(GetNode());
    }

    if (!IsGrounded()) {
        myBody->velocity = {0, -fallForce};
    } else if (myBody->velocity.y > 0) {
        myBody->velocity = {};
    }
    SetAnimationState(AnimationState::InGame_Smash_In);
    isPowerSmashActive = true;
    secondOpportunityActive = false;
    ReportSmashAchievements();
}

void PlayerController::StartSmashCooldown()
{
    nextPowerSmashUse = Time::Now() + PowerSmashRate();
    fillCooldownInputBar = true;
}

void PlayerController::ReportSmashAchievements()
{
    const auto report = [](int count, bool answersBite) {
        if (Game()._achievesManager) {
            Game()._achievesManager->smashPower(count, Level().isSmashBoosterUsed, answersBite);
        }
    };
    const float now = Time::Now();
    // The window is fixed to the smash that opens it, which is not reported itself. Smashes at 10,
    // 12 and 14 seconds report nothing, 2 and 3; one at 15 opens a new window.
    if (now < challengePowerSmashTime_Start + kSmashCountWindow) {
        report(++challengePowerSmashUsageCounter, false);
    } else {
        challengePowerSmashTime_Start = now;
        challengePowerSmashUsageCounter = 1;
    }
    // Independent of the count above, so one smash can report twice.
    if (now < challengeAttackedBySharpTeethEnemyTime_Start + kQuickAnswerWindow) {
        report(1, true);
    }
}

void PlayerController::SpawnSmashIndicator()
{
    Node& hero = Hero().GetNode();
    Vfx().InstantiateParticle(Vfx().Player_SmashIndicator, hero.Position() + kIndicatorOffset, &hero);
}

void PlayerController::Bounce(float bounceHeight)
{
    float powerSmashPercentage = isPowerSmashActive ? kSmashBounceFactor : 1;
    if (isFirstLaunchFromAircraft) {
        // Has to precede the speed calculation, which uses this scale.
        myBody->gravityScale = normalGravityScale;
        // Takes the place of the smash factor: a launch at 0.5 gives 1.15, one at 1 gives 1.3.
        powerSmashPercentage = 1 + firstLaunchPercentageJumpForce * kPerfectLaunchBonus;
        if (!isBot) {
            GameCamera().ResetCharacterOffset(false);
        }
    }
    // The speed that just reaches bounceHeight, v = sqrt(2gh), with kGravity negative. With
    // gravity -10, scale 1 and height 5 it is 10, and a smash makes it 12, which carries 1.44
    // times as high. A negative height counts as 0, which keeps the root real.
    const float takeOffSpeed = std::sqrt(-2 * kGravity * myBody->gravityScale * std::max(bounceHeight, 0.0F));
    myBody->velocity = {0, takeOffSpeed * powerSmashPercentage};

    isPowerSmashActive = false;
    isFirstLaunchFromAircraft = false;
    isFalling = false;
    ResetSkeletonPosition();
    ResetRotation();
    if (std::exchange(isDamageBySharpTeethEnemy, false)) {
        SetAnimationState(AnimationState::InGame_Falling);
    }
    // The flag turns true at a bot's first bounce, so later bounces do not start the automatic
    // smashes again.
    if (isBot && !std::exchange(bot_isFirstBounce, true)) {
        Bot_StartAutomaticPowerSmash();
    }
}

} // namespace hk
