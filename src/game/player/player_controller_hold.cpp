/*
 * Runs what a held press does: a hover or a surf on enemies, as chosen in SetUpMechanic.
 * StartThePressAndHoldEvent begins the mechanic on its first call and, once draining is allowed,
 * takes a frame's time off holdEventDuration on each call. FinishThePressAndHoldEvent ends it with
 * a smash or a bounce, while CancelThePressAndHoldEvent ends it with neither. Both go through
 * ForgetPress, which drops the press and refills the time.
 */
#include "engine/physics/body.h"
#include "engine/prelude.h"
#include "game/data/data_manager.h"
#include "game/data/database.h"
#include "game/player/player_controller.h"
#include "game/run/game.h"
#include "game/screens/game_view.h"
#include "game/screens/ui_controller.h"

namespace hk {
namespace {

/// The bob of a hover that does not rise.
constexpr float kHoverBob = 0.5F;
constexpr float kHoverBobSeconds = 0.4F;

/// The y at which the board skims the walkers' heads.
constexpr float kSurfHeight = -1.6F;
constexpr float kSurfHop = 0.3F;
constexpr float kSurfHopSeconds = 0.1F;
constexpr Vec2 kBoardUnderFeet{-0.3F, -1.25F};
constexpr float kBoardSwingSeconds = 0.2F;

/// Swings the board to a pose under a new parent.
void SwingBoard(Node& board, Node& parent, Vec3 position, Vec3 angles, Vec3 scale)
{
    // A swing still running aims at a pose under the old parent, so it has to end before the board
    // changes parents.
    tween::Kill(board);
    board.SetParent(&parent);
    tween::LocalMove(board, position, kBoardSwingSeconds);
    tween::LocalRotate(board, angles, kBoardSwingSeconds);
    board.SetLocalScale(scale);
}

} // namespace

void PlayerController::SetUpMechanic()
{
    currentCharacterMechanic = DataBase::CurrentMechanic();
    if (currentCharacterMechanic == CharacterMechanic::StayInAir) {
        initialHoldEventDuration = stayInAirMechanicDuration;
        stayInAirElevationSpeed = stayInAirInitialElevationSpeed;
    } else if (currentCharacterMechanic == CharacterMechanic::SkySurf) {
        initialHoldEventDuration = skySurfMechanicDuration;
        // The board's resting parent and pose are recorded before it is ever moved, because
        // ResetSurfboardPosition can only bring it back to these.
        surfboardInitialParent = surfboard->Parent();
        surfboardInitialPosition = surfboard->LocalPosition();
        surfboardInitialRotation = surfboard->LocalAngles();
        surfboardInitialScale = surfboard->LocalScale();
    }
    holdEventDuration = initialHoldEventDuration;
}

// True from the moment of the press, so it already holds during the dive, before he has met an
// enemy.
bool PlayerController::IsSurfing() const
{
    return currentCharacterMechanic == CharacterMechanic::SkySurf && isEnterOnHoldEvent;
}

void PlayerController::StartThePressAndHoldEvent()
{
    if (!std::exchange(isEnterOnHoldEvent, true)) {
        if (currentCharacterMechanic == CharacterMechanic::SkySurf) {
            // Up only for the length of the PowerSmash call, which marks that smash as the start
            // of a surf.
            isSkySurfMechanicStarted = true;
            PowerSmash();
            isSkySurfMechanicStarted = false;
        } else if (currentCharacterMechanic == CharacterMechanic::StayInAir) {
            StartStayInAirMechanic();
        }
    }
    // A hover drains from its first frame, a surf only after its first enemy. With 1.5 of 3
    // seconds left the bar shows 0.5.
    if (canDecreaseTheHoldEventDuration) {
        holdEventDuration -= Time::Delta();
        Ui().gameView->UpdateMechanicBar(holdEventDuration / initialHoldEventDuration);
        if (holdEventDuration <= 0) {
            FinishThePressAndHoldEvent();
        }
    }
}

void PlayerController::FinishThePressAndHoldEvent()
{
    // IsSurfing is false from here on, which is why the branches below ask for the mechanic
    // instead.
    ForgetPress();
    Ui().gameView->HideMechanicBars();
    if (currentCharacterMechanic == CharacterMechanic::SkySurf) {
        FinishSkySurfMechanic();
    } else if (currentCharacterMechanic == CharacterMechanic::StayInAir) {
        FinishStayInAirMechanic();
    }
    ShowTheNewMechanicsTutorial();
}

void PlayerController::CancelThePressAndHoldEvent()
{
    // ForgetPress clears this flag, so a second cancel does nothing and the hit, landing and death
    // code can each call it without checking.
    if (!canDetectUserInput) {
        return;
    }
    if (isEnterOnHoldEvent) {
        StartSmashCooldown();
        Ui().gameView->HideMechanicBars();
        // Must come before ForgetPress, which would make IsSurfing false and leave the board under
        // his feet.
        if (IsSurfing()) {
            ResetSurfboardPosition();
        }
        StopHoldMotion();
    }
    ForgetPress();
    ShowTheNewMechanicsTutorial();
}

void PlayerController::ForgetPress()
{
    canDetectUserInput = false;
    takeInitialInputValues = false;
    isEnterOnHoldEvent = false;
    canDecreaseTheHoldEventDuration = false;
    holdEventDuration = initialHoldEventDuration;
}

/// Ends the hover or the surf, and gives him back to gravity.
void PlayerController::StopHoldMotion()
{
    isStayInAirIdleAnimationRunning = false;
    stayInAirElevationSpeed = stayInAirInitialElevationSpeed;
    isSkySurfIdleAnimationRunning = false;
    isRepositionSkySufChar = false;
    skySurfFallingSpeed = 0;
    // The bob of a hover loops for ever, so without this it would go on pulling him back to its
    // height.
    tween::Kill(GetNode());
    ResetGravity();
}

void PlayerController::StartStayInAirMechanic()
{
    GameView& display = *Ui().gameView;
    display.CooldownInputBarEmpty();
    display.StopSmashFire();
    display.ShowStayInAirBar();
    canDecreaseTheHoldEventDuration = true;
    myBody->gravityScale = 0;
    myBody->velocity = {};
    SetAnimationState(AnimationState::InGame_Mechanic_StayInAir);

    // Picks one of two hovers: ElevationStayInAirCharacter lifts him frame by frame, or a looping
    // tween bobs him in place.
    isStayInAirIdleAnimationRunning = useElevationFeature;
    if (!useElevationFeature) {
        tween::MoveY(GetNode(), GetNode().Position().y + kHoverBob, kHoverBobSeconds)
            .SetEase(Ease::InOutSine)
            .SetLoops(Tween::kForever, LoopKind::Yoyo);
    }
}

void PlayerController::ElevationStayInAirCharacter()
{
    if (isStayInAirIdleAnimationRunning) {
        // Moves at the present speed, then raises it. With speed 1, acceleration 2 and a step of
        // 0.5 he rises 0.5 and goes on at 2.
        GetNode().Translate({0, stayInAirElevationSpeed * Time::Delta(), 0});
        stayInAirElevationSpeed += stayInAirElevationAcceleration * Time::Delta();
    }
}

void PlayerController::FinishStayInAirMechanic()
{
    // Comes before the smash, so that the dive starts with gravity restored and no hover tween
    // holding him.
    StopHoldMotion();
    PowerSmash();
}

void PlayerController::PlayIdleSkySurfMechanic(BaseEnemy& enemy)
{
    Node& node = GetNode();
    // The first enemy starts the ride and the draining of the bar; each later one gives a hop,
    // unless a hop is still running.
    if (!std::exchange(isSkySurfIdleAnimationRunning, true)) {
        myBody->gravityScale = 0;
        myBody->velocity = {};
        SetAnimationState(AnimationState::InGame_Mechanic_SkySurf);
        if (IsNearGround(enemy)) {
            node.SetY(kSurfHeight);
        }
        Ui().gameView->ShowSkySurfBar();
        canDecreaseTheHoldEventDuration = true;
    } else if (!std::exchange(isRepositionSkySufChar, true)) {
        const float y = node.Position().y;
        skySurfFallingSpeed = 0;
        // Above the skimming height he hops 0.3, from -1 to -0.7. At or below it he is brought
        // back to it, from -2 to -1.6.
        tween::MoveY(node, y > kSurfHeight ? y + kSurfHop : kSurfHeight, kSurfHopSeconds).OnComplete(this, [this] {
            isRepositionSkySufChar = false;
        });
    }
}

void PlayerController::FallingSkySurfCharacter()
{
    // The fall pauses during a hop, which has also set its speed back to 0, so he sinks slowly
    // again afterwards.
    if (isSkySurfIdleAnimationRunning && !isRepositionSkySufChar) {
        GetNode().Translate({0, -skySurfFallingSpeed * Time::Delta(), 0});
        skySurfFallingSpeed += skySurfFallingAcceleration * Time::Delta();
    }
}

void PlayerController::FinishSkySurfMechanic()
{
    StartSmashCooldown();
    // If the time ran out before any enemy was met, there is no ride to stop and he gets no
    // bounce.
    if (isSkySurfIdleAnimationRunning) {
        StopHoldMotion();
        SetAnimationState(AnimationState::InGame_Falling);
        Bounce(Tuning().normalGroundEnemyHeight);
    }
    ResetSurfboardPosition();
}

void PlayerController::MoveSurfboard()
{
    // Hung on the skeleton's pivot, the board turns with him; its own depth is kept.
    SwingBoard(*surfboard, *dovrik_skeletonAnimation_pivot, {kBoardUnderFeet, surfboardInitialPosition.z}, {}, Vec3(1));
}

void PlayerController::ResetSurfboardPosition()
{
    SwingBoard(*surfboard, *surfboardInitialParent, surfboardInitialPosition, surfboardInitialRotation,
               surfboardInitialScale);
}

void PlayerController::ShowSurfboard(bool show)
{
    // Asking to show it has no effect under another mechanic, so callers need not check which one
    // he has.
    surfboard->SetActive(show && currentCharacterMechanic == CharacterMechanic::SkySurf);
}

} // namespace hk
