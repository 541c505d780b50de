/*
 * Runs the jetpack duel from the hero's side. Starting it robs the ace, gives a first push and
 * opens a short grace period; after that, taps push the hero up while contacts decide the result.
 * Catching the ace plays a timed finish, and a bullet ends the duel at once. Both ways meet in the
 * finishing method, which clears up the ace, bolts, tweens and camera before normal play resumes.
 * One flag closes the duel to further taps and contacts.
 */
#include "game/player/minigames/jetpack_minigame_state.h"

#include "engine/animation/rig.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "game/data/tuning_records.h"
#include "game/player/minigames/jetpack_enemy.h"
#include "game/player/player_controller.h"
#include "game/player/player_jetpack_handler.h"
#include "game/run/camera_control.h"
#include "game/run/game_control.h"
#include "game/run/level_manager.h"
#include "game/run/tags.h"
#include "game/screens/effects/vfx_manager.h"
#include "game/services/audio/sfx_manager.h"

namespace hk {
namespace {

constexpr float kGravityScale = 2;
constexpr float kEscapeSeconds = 1;
/// With the ace this far behind him, the jetpack gives out.
constexpr float kReach = 3;

/// A narrow screen is zoomed out to show the ace.
constexpr float kWideSize = 6.7F;
constexpr float kNormalSize = 5.4F;
constexpr float kZoomRate = 1;

constexpr float kBurstBoost = 30;
constexpr float kBurstDrain = 20;
constexpr float kPauseAfterBurst = 0.4F;
constexpr Vec3 kBurstLean{0, 0, -30};
constexpr float kLeanSeconds = 0.5F;
constexpr float kStraightenSeconds = 0.09F;
constexpr float kBlastSeconds = 0.1F;
constexpr float kFinalImpulse = 15;
constexpr Vec3 kPrizeOffset{0, -2.5F, 0};
constexpr Vec3 kHurriedPrizeOffset{0, -3, 0};
constexpr float kCrashShake = 3;
constexpr float kCrashShakeSeconds = 0.5F;

/// The view is nearly centred on him, so that bolts from above are seen.
constexpr float kCameraOffset = 0.5F;

} // namespace

HK_COMPONENT(JetpackMinigameState);

void JetpackMinigameState::Describe(Fields& fields)
{
    HK_FIELDS(fields, force, yLimit);
}

void JetpackMinigameState::OnCreate()
{
    jetpackHandler = GetNode().FindInChildren<PlayerJetpackHandler>();
}

void JetpackMinigameState::OnStartState()
{
    MinigameState::OnStartState();
    state = State::None;
    Introduce();
    endMinigame = false;
    Sfx().getJetpackEvent.Post(GetNode());
    Sfx().playAlienSound.Post(GetNode());
    log::Note("Current speed {}", Level().currentSpeed);
    RaiseSpeedTo(kSpeedFloor);
    if (GameCamera().isAspectRatio_Low) {
        GameCamera().Zoom(kWideSize, kZoomRate, /*enableZoomCameraAndReset=*/false);
    }
    mainCharacter->SetAnimationState(PlayerController::AnimationState::Enemy_Jetpack);
    mainCharacter->DisablePhysics();

    // The current enemy must be a jetpack ace: a cast to a reference throws on any other type.
    jetpackEnemy = dynamic_cast<JetpackEnemy&>(*mainCharacter->currentEnemy);
    jetpackEnemy->Hit();
    StartRoutine(LetEnemyEscape());
    mainCharacter->GetBody().gravityScale = kGravityScale;
    // An opening push, so he starts with thrust before the first tap.
    PlayerControl();
    GameCamera().SetCharacterOffset_Y(kCameraOffset, /*smooth=*/true);

    CountStart();
    SetEnabled(true);
}

Routine JetpackMinigameState::LetEnemyEscape()
{
    // From here on only the duel may touch him: neither the hero's contacts nor a smash take him for an enemy.
    Node& enemy = jetpackEnemy->GetNode();
    enemy.tag = tags::kEnemyState2;
    enemy.layer = layers::kDefault;
    const Ref<Collider> collider = enemy.Get<Collider>();
    // Hero and ace are together at the theft, so without this pause their contact could count as a
    // catch.
    collider->SetEnabled(false);
    co_await Seconds(kEscapeSeconds);
    // The ace may have been destroyed during the wait, so his collider is checked again.
    if (collider) {
        collider->SetEnabled(true);
    }
    state = State::Fight;
}

void JetpackMinigameState::OnRunningState()
{
    const Vec3 position = GetNode().Position();
    // A tap counts only while the duel is open, the hero is at or below the height limit and he is
    // less than 3 units past the ace. With the ace at x = -5, thrust is lost from x = -2 on.
    if (IsTapped() && !endMinigame && jetpackEnemy && position.x < jetpackEnemy->GetNode().Position().x + kReach &&
        position.y <= yLimit) {
        PlayerControl();
    }
}

void JetpackMinigameState::PlayerControl()
{
    Push(force);
    jetpackHandler->PlaySingleFire();
    mainCharacter->jetpackElement->Get<Rig>().SetTrigger("Thrust");
}

void JetpackMinigameState::OnContact(Collider& other)
{
    if (!jetpackEnemy || endMinigame) {
        return;
    }
    // The first contact of any kind after the grace period moves the state on, and the same call
    // can then count as the catch. Before that, touching the ace does nothing, though a bullet
    // still ends the duel.
    if (state == State::Fight) {
        state = State::Defeat;
    }
    if (state == State::Defeat && &other.GetNode() == &jetpackEnemy->GetNode()) {
        StartRoutine(FinishGameCoolDown());
        Sfx().winJetPackEvent.Post(GetNode());
    } else if (other.HasTag(tags::kEnemyBullet)) {
        OnFinishState(PlayerStateFinishType::Incomplete_Ground);
    }
}

Routine JetpackMinigameState::FinishGameCoolDown()
{
    CountWin();
    jetpackHandler->PlayFireLoop();
    mainCharacter->jetpackElement->Get<Rig>().SetTrigger("Burn");
    Node& pivot = *mainCharacter->dovrik_skeletonAnimation_pivot;
    tween::Rotate(pivot, kBurstLean, kLeanSeconds);
    // Set before the first wait, so that no bullet or tap can interrupt the finish through the
    // contact and tap handlers.
    endMinigame = true;
    Body& body = mainCharacter->GetBody();
    // Without gravity or velocity he holds his height through the burst.
    body.gravityScale = 0;
    body.velocity = {};
    // Marks the ace as caught, which later makes his departure immediate.
    jetpackEnemy->Touched();
    co_await SpeedBurst(kBurstBoost, kBurstDrain, kBurstDrain);
    co_await Seconds(kPauseAfterBurst);

    tween::Kill(pivot);
    tween::Rotate(pivot, {}, kStraightenSeconds);
    Vfx().Jetpack_ExplodeOnAir.Instantiate(GetNode().Position());
    // Slightly longer than the 0.09 seconds of straightening, so he is upright before physics
    // returns.
    co_await Seconds(kBlastSeconds);

    mainCharacter->EnablePhysics(/*smooth=*/false);
    body.AddImpulse({0, kFinalImpulse});
    DropPrize(kPrizeOffset);
    // This stops the component's routines, so it has to stay the last step here.
    OnFinishState(PlayerStateFinishType::Complete);
}

void JetpackMinigameState::OnFinishState(PlayerStateFinishType finishType)
{
    using enum PlayerStateFinishType;
    Node& hero = GetNode();
    endMinigame = true;
    // Ends a pending escape or winning sequence, so neither can resume after the duel is over.
    StopAllRoutines();
    tween::Kill(hero);
    tween::Kill(*mainCharacter->dovrik_skeletonAnimation_pivot);
    mainCharacter->ResetRotation();
    if (jetpackEnemy) {
        // With the pool emptied first, a throw timer that still fires while the ace climbs away
        // finds no bolt to use.
        jetpackEnemy->DeleteBullets();
        jetpackEnemy->Dissapear();
    }
    Vfx().Player_Trails_Smoke_Black.Instantiate(hero.Position());

    if (finishType == Complete) {
        Level().AddSpeed(Rewards().final_ExtraSpeed);
        Sfx().stopJetSound.Post(hero);
        log::Note("Completed");
    } else {
        Sfx().loseJetPackEvent.Post(hero);
    }
    // A completed duel needs neither branch, since the winning sequence has already restored
    // physics and dropped the prize.
    if (finishType == Incomplete_Ground) {
        Vfx().Jetpack_ExplodeOnGround.Instantiate(hero.Position());
        GameCamera().Shake(kCrashShake, kCrashShakeSeconds);
        BounceOffGround();
    } else if (finishType == Incomplete_Fast) {
        mainCharacter->EnablePhysics(/*smooth=*/false);
        if (minigameCompleted) {
            DropPrize(kHurriedPrizeOffset);
        }
    }
    Sfx().explosionEvent.Post(hero);
    Sfx().stopAlienSound.Post(hero);

    // Undoes the zoom and camera offset from the start. The zoom is reset even on screens that
    // were never widened.
    GameCamera().Zoom(kNormalSize, kZoomRate, /*enableZoomCameraAndReset=*/true);
    GameCamera().ResetCharacterOffset(/*smooth=*/true);
    ReturnToNormalState();
}

void JetpackMinigameState::OnDestroy()
{
    // At teardown the game control or its sound manager may already be gone, so both are checked
    // before the looping sounds are stopped.
    if (GameControl::instance && Game().sfxManager) {
        Sfx().stopAlienSound.Post(GetNode());
        Sfx().stopJetSound.Post(GetNode());
    }
}

} // namespace hk
