/*
 * Runs the player's side of the final boss fight. MoveToFight glides him into place and starts an
 * endless bob, which CheckDamage ends when the two meet. CheckDamage compares his speed with the
 * boss's resistance range and picks a loss, a clash or a win. A racquet booster buys one new
 * judgement at a higher speed. The clash and the win finish in routines that run the level speed
 * down to 0 and then call Die.
 */
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "game/data/data_manager.h"
#include "game/player/player_controller.h"
#include "game/run/boss/boss_controller.h"
#include "game/run/camera_control.h"
#include "game/run/game_control.h"
#include "game/run/level_manager.h"
#include "game/run/spawning/spawn_manager.h"
#include "game/screens/effects/vfx_manager.h"
#include "game/screens/game_view.h"
#include "game/screens/ui_controller.h"
#include "game/services/audio/sfx_manager.h"

namespace hk {
namespace {

/// He waits for the boss bobbing between these heights.
constexpr float kBobLow = 0;
constexpr float kBobHigh = 2;
constexpr float kBobSeconds = 1;
/// The glide there takes as long as one to `kGlideMark` would at `kGlideSpeed`.
constexpr float kGlideMark = 3;
constexpr float kGlideSpeed = 3.5F;

constexpr Vec3 kClashOffset{1.1F, 0, 0};
constexpr float kStandoffSeconds = 1;

/// The victory leap, and how long before its end he strikes his pose.
constexpr float kLeapTop = 8;
constexpr float kLeapLanding = -3;
constexpr float kVictorySeconds = 2;
constexpr float kVictoryPoseSeconds = 0.4F;

// Dereferences the spawned boss, so it may be used only while one exists.
BossController& Boss()
{
    return *Spawns().boss;
}

} // namespace

void PlayerController::MoveToFight()
{
    log::Note("Ready to fight");
    CancelThePressAndHoldEvent();
    // A static body is not moved by the physics, which leaves his position to the tweens.
    myBody->kind = Body::Kind::Static;
    myBody->velocity = {};
    // From a height of 10 this gives 7 / 3.5 = 2 seconds, although the glide itself ends at 1,
    // midway between the bob heights.
    const float duration = std::abs(GetNode().Position().y - kGlideMark) / kGlideSpeed;
    log::Note("Duration {}", duration);
    tween::MoveY(GetNode(), (kBobLow + kBobHigh) / 2, duration);
    Spawns().ActivateBoss(duration);
    CallLater("ForceToResetState", 0.5F, [this] { ForceToResetState(); });
    // Starts the bob just as the glide ends, so the two tweens do not pull against each other.
    CallLater("MoveYDown", duration, [this] { MoveYDown(); });
}

void PlayerController::MoveYUp()
{
    BobTo(kBobHigh, &PlayerController::MoveYDown);
}

void PlayerController::MoveYDown()
{
    BobTo(kBobLow, &PlayerController::MoveYUp);
}

// Moves to one end and hands over to `next`, which calls back here for the other end. This goes on
// until the tween is killed. Each leg also draws a new falling clip.
void PlayerController::BobTo(float y, void (PlayerController::*next)())
{
    tween::MoveY(GetNode(), y, kBobSeconds).SetEase(Ease::InOutSine).OnComplete(this, [this, next] {
        (this->*next)();
    });
    ForceToResetState();
}

void PlayerController::ForceToResetState()
{
    SetAnimationState(AnimationState::InGame_Falling);
}

void PlayerController::CheckDamage(float currentSpeed)
{
    if (!Level().isFinalStageBossFight) {
        return;
    }
    fightBoss = true;
    Ui().gameView->ShowBossBar();
    Boss().Stop();
    // Ends the bob; otherwise its next leg would move him and change his pose in the middle of the
    // clash.
    tween::Kill(GetNode());
    GameCamera().Shake(3, 0.5F);

    // Both limits belong to the clash. With a range of 20 to 30, 19 loses, 20 and 30 clash, and 31
    // wins.
    if (currentSpeed < Boss().BossResistanceMin) {
        BossDamage();
    } else if (currentSpeed <= Boss().BossResistanceMax) {
        Game().SetSlowMotion(4, 0.01F, 0.2F, 0.2F);
        Sfx().finalBoss_punch.Post(GetNode());
        BothHit();
    } else {
        Game().SetSlowMotion(2, 0.01F, 0.2F, 0.5F);
        Sfx().finalBoss_punch.Post(GetNode());
        PlayerHitBoss();
    }
}

void PlayerController::BossDamage()
{
    log::Note("El boss golpea al player");
    Vfx().InstantiateParticle(Vfx().Monster_Boss_Shockwave, GetNode().Position() + kClashOffset);
    if (Level().isRaquetBoosterUsed) {
        TakeRacquet();
        return;
    }
    Die(TypeNPCDie::ByBoss);
    SetAnimationState(AnimationState::InGame_Portal_Die);
    Boss().SetBossState(BossController::BossState::Hit_player);
}

void PlayerController::BothHit()
{
    log::Note("Ambos golpean ");
    Vfx().InstantiateParticle(Vfx().Monster_Boss_Shockwave, GetNode().Position() + kClashOffset);
    // Each clash costs the boss one call of Damage, so a second clash after the racquet costs
    // another. At 0 or less the clash turns into a win.
    if (Boss().Damage() <= 0) {
        log::Note("No health");
        PlayerHitBoss();
        return;
    }
    Boss().SetBossState(BossController::BossState::Hit_player);
    SetAnimationState(AnimationState::InGame_Portal_Hit);
    if (Level().isRaquetBoosterUsed) {
        TakeRacquet();
    } else {
        StartRoutine(BothHitCoolDown());
    }
}

Routine PlayerController::BothHitCoolDown()
{
    // Kept aside because the loop overwrites the level speed. The fall is linear: from 30, half a
    // second in, it shows 15.
    const float speedAtHit = Level().currentSpeed;
    for (float left = kStandoffSeconds; left > 0; left -= Time::Delta()) {
        Level().currentSpeed = speedAtHit * left / kStandoffSeconds;
        Level().ShowSpeedSetDirectly();
        co_await NextFrame();
    }
    Level().currentSpeed = 0;
    // Portal_Hit raised this flag, and the next pose would be refused if it were still up.
    hitPortal = false;
    SetAnimationState(AnimationState::InGame_Portal_Die);
    Die(TypeNPCDie::ByBoss);
}

void PlayerController::TakeRacquet()
{
    DestroyPlayerRacquet();
    Vfx().InstantiateParticle(Vfx().Racquet_HitBoss, GetNode().Position());
    log::Note("Aqui debe seguir peleando, tengo raqueta");
    log::Note("Current speeed {}", Level().currentSpeed);
    Game().SetSlowMotion(4, 0.01F, 0, 0);
    // Lowered before CheckDamage is called again, so the second judgement cannot come back here
    // and the recursion ends.
    Level().isRaquetBoosterUsed = false;
    // Serves only for the judgement. The level speed is not raised, so the routines run down from
    // the unboosted value.
    const float boostedSpeed = Level().currentSpeed + DataManager::RaquetBoosterExtraSpeed();
    log::Note("Fullboost{}", boostedSpeed);
    CheckDamage(boostedSpeed);
}

void PlayerController::PlayerHitBoss()
{
    log::Note("Gana Player");
    DestroyPlayerRacquet();
    Ui().gameView->HideBossBar();
    Vfx().InstantiateParticle(Vfx().Monster_Boss_FinalExplosion, GetNode().Position() + kClashOffset,
                              &Boss().GetNode());
    myHitCircle->SetEnabled(false);
    Boss().SetAnimationState(BossController::AnimationState::Punch, false);
    SetAnimationState(AnimationState::InGame_Portal_Hit);
    StartRoutine(PlayerHitBossCoolDown());
}

Routine PlayerController::PlayerHitBossCoolDown()
{
    const float speedAtHit = Level().currentSpeed;
    co_await Seconds(0.25F);
    Boss().Defetead();
    // Has to be lowered before the victory pose, as SetAnimationState refuses poses while it is
    // up.
    hitPortal = false;
    SetAnimationState(AnimationState::Acro_Success);
    tween::MoveY(GetNode(), kLeapTop, 1);
    // Waits for the one-second rise, then falls for 0.8 seconds, so he lands 1.8 seconds into the
    // leap.
    tween::MoveY(GetNode(), kLeapLanding, 0.8F).SetDelay(1).SetEase(Ease::InQuad);
    EnableParuchute(false);

    bool isPosing = false;
    for (float left = kVictorySeconds; left > 0; left -= Time::Delta()) {
        // Not divided by the duration, so the speed starts at twice the value at the hit: 30 gives
        // 60, then 30 after a second, then 0.
        Level().currentSpeed = speedAtHit * left;
        Level().ShowSpeedSetDirectly();
        // True once, 1.6 seconds in and shortly before he lands. The time is tested first, so
        // isPosing is not set early, and later frames do not restart the pose.
        if (left < kVictoryPoseSeconds && !std::exchange(isPosing, true)) {
            SetAnimationState(AnimationState::UI_Idle);
        }
        co_await NextFrame();
    }
    Level().currentSpeed = 0;
    Vfx().InstantiateParticle(Vfx().UI_Celebration_Confetti, GetNode().Position());
    log::Note("{}", hitPortal);
    log::Note("Gano el player");
    // A won fight also ends through Die, with Defeat in place of ByBoss.
    Die(TypeNPCDie::Defeat);
    Level().StopLevelBehaviour();
}

} // namespace hk
