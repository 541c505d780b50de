/*
 * Sets the hero up, reads his input and moves him from frame to frame. OnCreate gathers the node's
 * parts, and the first start either prepares a bot or dresses the player and enters the launch
 * state. ReportFirstLaunchStats later passes the launch speeds to the level and opens normal play.
 * Each frame handles input or bot upkeep first, then the falling pose, rotation and animation,
 * while gravity corrections belong to the physics step. Rides and minigames take hold of him
 * through DisablePhysics and give him back through EnablePhysics.
 */
#include "game/player/player_controller.h"

#include "engine/animation/rig.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "engine/render/particle_system.h"
#include "game/data/database.h"
#include "game/player/player_bricks_detection.h"
#include "game/run/game_control.h"
#include "game/run/level_manager.h"
#include "game/run/portals/world_portal.h"
#include "game/run/tags.h"
#include "game/screens/game_view.h"
#include "game/screens/ui_controller.h"
#include "game/services/social/achieves_manager.h"

#include <cmath>

namespace hk {
namespace {

constexpr float kGroundRayLength = 2.5F;
constexpr float kPoseInterval = 0.1F;
constexpr Vec3 kTrailOffset{0, -0.5F, 0};

/// In a fall faster than this, the air takes back a share of the world's gravity.
constexpr float kFastFallSpeed = 8;
// At the normal gravity scale of 2.5, this leaves a net pull of 1.9 times the world's gravity.
constexpr float kFastFallDrag = 0.6F;

/// The world heights that the achievements call "8" and "16".
constexpr float kHighFlight = 4.5F;
constexpr float kHighestFlight = 12.5F;

} // namespace

HK_COMPONENT(PlayerController);

void PlayerController::Describe(Fields& fields)
{
    HK_FIELDS(fields, skeletonAnimation, parachuteSkeletonAnimation, backpack, surfboard, jetpackElement,
              wingsuitElement, fireFeet, racquetPosition, flag, userCard, colliderToHidePortal);
    HK_FIELDS(fields, fallForce, speedRotation, heightLimit, fireRate, normalGravityScale, timeToDetectHoldEvent);
    HK_FIELDS(fields, stayInAirMechanicCooldown, stayInAirMechanicDuration, stayInAirInitialElevationSpeed,
              stayInAirElevationAcceleration, useElevationFeature);
    HK_FIELDS(fields, skySurfMechanicCooldown, skySurfMechanicDuration, skySurfFallingAcceleration);
}

void PlayerController::OnCreate()
{
    Node& node = GetNode();
    myBody = node.Get<Body>();
    myHitCircle = node.Get<CircleCollider>();
    playerBricksDetection = node.Get<PlayerBricksDetection>();
    initialHitRadius = myHitCircle->radius;
    initialSkeletonLocalPosition = skeletonAnimation->GetNode().LocalPosition();
    // Turning and the animator's clips act on this parent, apart from the skeleton's own
    // animation.
    dovrik_skeletonAnimation_pivot = skeletonAnimation->GetNode().Parent();
    dovrik_skeletonAnimation_pivot_Animator = dovrik_skeletonAnimation_pivot->Get<Rig>();
    BindStates();
    SetUpMechanic();
}

void PlayerController::OnStart()
{
    Initialization();
}

/// Waits for the first frame, because a bot is told what it is only after it has been copied.
void PlayerController::Initialization()
{
    DisablePhysics();
    playerBricksDetection->Init();
    EnableParuchute(false);
    // A bot leaves here, so the saved skins, the launch state and the tutorial apply to the player
    // alone.
    if (isBot) {
        Bot_SetUp();
        return;
    }

    const std::string skin = DataBase::GetSelectedCharacterSkin();
    skeletonAnimation->SetSkin(skin);
    wingsuitElement->Get<Rig>().SetSkin(skin);
    parachuteSkeletonAnimation->SetSkin(DataBase::GetSelectedParachuteSkin());
    ChangeState(CharacterState::FirstLaunchState);
    if (!DataBase::IsTutorialDone(DataBase::Tutorials::SmashPower)) {
        currentTutorial = DataBase::Tutorials::SmashPower;
    }
}

void PlayerController::OnFrame()
{
    if (isBot) {
        Bot_CalculateDistance();
        Bot_CheckOutLevelBounds();
        Bot_ActivateFlag();
    } else {
        PlayerInput();
    }
    if (!bot_isOutScene) {
        Falling();
        Rotate();
        FramesAnimationReduction();
    }
}

void PlayerController::OnPhysicsStep()
{
    if (!bot_isOutScene) {
        CatchFallThroughGround();
        CharacterGravity();
    }
}

void PlayerController::OnAfterFrame()
{
    // Cleared after the frame, so that the flag covers the contacts of one frame only.
    hasCollide = false;
}

void PlayerController::PlayerInput()
{
    if (currentState == CharacterState::NormalState) {
        if (Input::Pressed() && !IsPointerOverWidget() && CanDoPowerSmash()) {
            // The default mechanic has no hold, so it smashes at the press. The others must first
            // wait to see whether the press is a tap or a hold.
            if (currentCharacterMechanic == CharacterMechanic::Default) {
                PowerSmash();
            } else {
                canDetectUserInput = true;
            }
        }
        if (canDetectUserInput && TellTapFromHold()) {
            return;
        }
        FallingSkySurfCharacter();
        ElevationStayInAirCharacter();
    }
    // Outside the state test, so the bar goes on filling during rides and minigames.
    if (fillCooldownInputBar) {
        FillCooldownBar();
    }
}

/// True when a release has ended a hold, which is all the input that this frame handles.
bool PlayerController::TellTapFromHold()
{
    // A tap can begin and end inside one frame, and a release can be missed behind an advertisement.
    if (Input::Held() && !Input::Released()) {
        // The exchange lets only the first held frame record the time. A press first seen at 10.0
        // counts as a hold once the clock is past 10.25.
        if (!std::exchange(takeInitialInputValues, true)) {
            firstTimeInputDetected = Time::Now();
        }
        if (Time::Now() > firstTimeInputDetected + timeToDetectHoldEvent) {
            StartThePressAndHoldEvent();
        }
    } else if (isEnterOnHoldEvent) {
        FinishThePressAndHoldEvent();
        return true;
    } else {
        // Released before it became a hold, so it is a tap. One that began and ended within a
        // single frame also arrives here, without a recorded time.
        PowerSmash();
        ForgetPress();
    }
    return false;
}

void PlayerController::FillCooldownBar()
{
    GameView& display = *Ui().gameView;
    // Each frame passes on its share of the cooldown: 0.02 s of a 2 s cooldown is 0.01.
    if (display.CooldownInputBarProgress(Time::Delta() / PowerSmashRate()) >= 1) {
        SpawnSmashIndicator();
        display.StartSmashFire();
        fillCooldownInputBar = false;
    }
}

void PlayerController::Falling()
{
    // Since isFalling is among these, the code below runs once per fall. The other flags protect
    // poses that must outlast the start of a descent.
    const bool keepsPose = isFalling || isPowerSmashActive || isRunningMinigame || isDamageBySharpTeethEnemy;
    if (keepsPose || myBody->velocity.y >= 0 || IsInsideWorldPortal()) {
        return;
    }
    SetAnimationState(AnimationState::InGame_Falling);
    isFalling = true;
    // The grace after a revive lasts until he starts to come down.
    secondOpportunityActive = false;
    ShowSmashPowerTutorial();
}

void PlayerController::Rotate()
{
    if (isRotating) {
        dovrik_skeletonAnimation_pivot->Rotate({0, 0, -speedRotation * Time::Delta()});
    }
}

void PlayerController::FramesAnimationReduction()
{
    Rig& skeleton = *skeletonAnimation;
    // The rig must not advance by itself while the steps below drive it, or the time would count
    // twice.
    skeleton.selfAdvancing = !updateFramesReduction;
    if (updateFramesReduction) {
        accumulateTime += Time::Delta();
        // Only whole intervals are played and the rest is carried over: 0.25 s gathered advances
        // the pose by 0.2 and keeps 0.05. The maximum below guards against a rounding error under
        // zero.
        const float step = std::floor(accumulateTime / kPoseInterval) * kPoseInterval;
        accumulateTime = std::max(accumulateTime - step, 0.0F);
        skeleton.Advance(step * skeleton.timeScale);
    }
}

void PlayerController::CharacterGravity()
{
    Vec2& velocity = myBody->velocity;
    if (velocity.y < -kFastFallSpeed) {
        velocity.y -= kFastFallDrag * kGravity * Time::Delta();
    }
    const float y = GetNode().Position().y;
    // Reported only while he rises: a height of 5 gives "8" and one of 13 gives "16".
    if (velocity.y > 0 && y > kHighFlight && Game()._achievesManager) {
        Game()._achievesManager->portal(0, false, 0, y > kHighestFlight ? "16" : "8", 0, false);
    }
}

bool PlayerController::IsPointerOverWidget() const
{
    return Input::IsPointerOverWidget();
}

bool PlayerController::IsGrounded() const
{
    return Physics::Raycast(GetNode().Position(), {0, -1}, kGroundRayLength, layers::kGround).has_value();
}

bool PlayerController::IsInsideWorldPortal()
{
    return Level().worldPortal && Level().worldPortal->IsWorldPortalOpen;
}

float PlayerController::OwnSpeed() const
{
    return isBot ? bot_currentSpeed : Level().currentSpeed;
}

void PlayerController::DisablePhysics()
{
    myBody->gravityScale = 0;
    myBody->velocity = {};
    StopAllRoutines();
    // Stopping the routines cuts that coroutine off before it can clear its own flag, so it is
    // cleared here.
    bot_isRunningReduceSpeedFasterCoroutine = false;
    tween::Kill(GetNode());
}

void PlayerController::EnablePhysics(bool smooth)
{
    if (smooth) {
        StartRoutine(ResetGravityCoroutine());
    } else {
        ResetGravity();
    }
}

void PlayerController::ResetGravity()
{
    log::Note("RESET");
    // Any push meant to survive has to be given after this call.
    myBody->velocity = {};
    myBody->gravityScale = normalGravityScale;
}

Routine PlayerController::ResetGravityCoroutine()
{
    while (myBody->gravityScale < normalGravityScale) {
        // The scale grows by 1 a second, so coming back from 0 to 2.5 takes 2.5 seconds. A scale
        // already at or above normal is left as it is.
        myBody->gravityScale += Time::Delta();
        co_await NextFrame();
    }
}

void PlayerController::ResetRotation()
{
    isRotating = false;
    // Restores the clockwise direction in case the sign was turned.
    speedRotation = std::abs(speedRotation);
    dovrik_skeletonAnimation_pivot->SetAngles({});
}

void PlayerController::SetTrailMonsterParticle(Node& trailParticle)
{
    trailParticle.SetParent(&GetNode());
    trailParticle.SetLocalPosition(kTrailOffset);
}

void PlayerController::ReportFirstLaunchStats(float percentageGauge, float initialSpeed, float maximumSpeed)
{
    LevelManager& level = Level();
    level.initialSpeed = initialSpeed;
    level.currentSpeed = initialSpeed;
    level.maximumSpeed = maximumSpeed;
    // Added after the new maximum is in place, so a launch that earned exactly the maximum ends up
    // 0.2 above it.
    level.AddSpeed(kLaunchNudge);

    // Taps are read only in NormalState, so with a tutorial pending he does not enter it here.
    if (currentTutorial == DataBase::Tutorials::None) {
        ChangeState(CharacterState::NormalState);
        firstLaunchPercentageJumpForce = percentageGauge;
    } else if (IsTheNewMechanicsTutorialActive()) {
        StartRoutine(FirstCallNewMechanicsTutorial());
    }
    isFirstLaunchFromAircraft = true;
    level.Bots_ReportFirstLaunchStats();
}

Body& PlayerController::GetBody() const
{
    return *myBody;
}

CircleCollider& PlayerController::GetHitCircle() const
{
    return *myHitCircle;
}

Rig& PlayerController::GetAnimator() const
{
    return *dovrik_skeletonAnimation_pivot_Animator;
}

} // namespace hk
