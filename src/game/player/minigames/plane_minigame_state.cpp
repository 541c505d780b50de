/*
 * Runs the play in which the hero hangs from a plane and taps to keep his place. OnStartState
 * attaches him and schedules StartGame; from then until endGame is set, OnRunningState records
 * taps and watches the clock and his x, while OnPhysicsStep slides him back. Holding out leads
 * through Grade, sliding too far does not, and both go on to FinishCoolDown, which lets go, waits
 * and calls OnFinishState. OnFinishState may also come before that, so it does whatever release is
 * still due.
 */
#include "game/player/minigames/plane_minigame_state.h"

#include "engine/prelude.h"
#include "game/data/tuning_records.h"
#include "game/player/minigames/plane_minigame_object.h"
#include "game/player/player_controller.h"
#include "game/run/camera_control.h"
#include "game/run/level_manager.h"
#include "game/run/spawning/spawn_manager.h"
#include "game/services/audio/sfx_manager.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace hk {
namespace {

using Anim = PlayerController::AnimationState;

constexpr float kStartDelay = 2;
/// From the plane's hanging point: where he grabs it, and where he slides towards.
constexpr Vec3 kGrip{-2.5F, -0.55F, 0};
/// He takes hold wherever he meets the plane, and is carried from there to the grip rather than jump to it.
constexpr float kReachGripSeconds = 0.35F;
constexpr Vec3 kSlideEnd{-15, -0.55F, 0};
/// The share of the way there that he slides in a second.
constexpr float kSlideRate = 0.4F;
constexpr float kPullUpSeconds = 1;

/// From the best grade, 1, to the worst.
constexpr std::array kGradePoses{Anim::Acro_Success, Anim::Acro_Inter, Anim::Acro_Fail};

constexpr float kBurstBoost = 30;
constexpr float kBurstDrain = 20;
constexpr float kBurstSpeedDrain = 10;
constexpr float kReturnSeconds = 1.55F;
// A little longer than kReturnSeconds, so the sideways return is over before OnFinishState kills
// the hero's tweens.
constexpr float kClosingPause = 1.6F;
constexpr Vec3 kPrizeOffset{0, -10, 0};

/// The view is raised to take in the plane.
constexpr float kCameraOffset = -2;

} // namespace

HK_COMPONENT(PlaneMinigameState);

void PlaneMinigameState::Describe(Fields& fields)
{
    HK_FIELDS(fields, halfPosX, endXPosition, minigameTime, minTapTime);
}

void PlaneMinigameState::OnStartState()
{
    MinigameState::OnStartState();
    ishalfDistance = false;
    clickTimes.clear();
    Sfx().getPlaneEvent.Post(GetNode());
    Spawns().StopSpawning({SpawnManager::TypeSpawner::NormalAir, SpawnManager::TypeSpawner::RocketFly});
    RaiseSpeedTo(kSpeedFloor);
    CallLater("StartGame", kStartDelay, [this] { StartGame(); });
    startGame = false;
    endGame = false;

    mainCharacter->SetAnimationState(Anim::Enemy_Airplane);
    mainCharacter->DisablePhysics();
    mainCharacter->StopFireFeet();
    planeObject = dynamic_cast<PlaneMinigameObject&>(*mainCharacter->currentEnemy);
    // Before the move, because kGrip and later kSlideEnd are local to this hanging point, whereas
    // the limits in OnRunningState are in world x.
    GetNode().SetParent(&planeObject->GetNode().Child(0));
    mainCharacter->FlipSkeletonY(-1);
    tween::LocalMove(GetNode(), kGrip, kReachGripSeconds).SetEase(Ease::OutSine);
    planeObject->Hit();
    GameCamera().SetCharacterOffset_Y(kCameraOffset, /*smooth=*/true);

    CountStart();
    SetEnabled(true);
}

void PlaneMinigameState::StartGame()
{
    startGame = true;
    initialTime = Time::Now() + minigameTime;
    ShowCard();
}

void PlaneMinigameState::OnRunningState()
{
    if (!IsTapping()) {
        return;
    }
    if (IsTapped()) {
        RecordTap();
    }
    const float x = GetNode().Position().x;
    // The clock goes first: once time is up he has won, even if he passes the end in that same
    // frame.
    if (Time::Now() > initialTime) {
        Grade();
        StartRoutine(FinishCoolDown(PlayerStateFinishType::Complete));
    } else if (!ishalfDistance && x < halfPosX) {
        log::Note("A la mitad {}", x);
        Sfx().almostPlaneEvent.Post(GetNode());
        ishalfDistance = true;
    } else if (x < endXPosition) {
        log::Note("No lo lograste");
        mainCharacter->SetAnimationState(Anim::Acro_Fail, /*queuesAnimation=*/true);
        StartRoutine(FinishCoolDown(PlayerStateFinishType::Incomplete_Ground));
    }
}

void PlaneMinigameState::RecordTap()
{
    // The first tap has no interval, so it enters as minTapTime instead of a gap reaching back to
    // an earlier play.
    clickTimes.push_back(clickTimes.empty() ? minTapTime : Time::Now() - lastTimeTap);
    lastTimeTap = Time::Now();
}

void PlaneMinigameState::Grade()
{
    const float sum = std::accumulate(clickTimes.begin(), clickTimes.end(), 0.0F);
    const float tapAverage = clickTimes.empty() ? 0 : sum / static_cast<float>(clickTimes.size());
    // A mean of 0.2 seconds over 0.1 gives grade 2: half the extra speed and the middle pose. The
    // clamp keeps the divisor above zero and the index inside kGradePoses.
    const int finalGrade = std::clamp(ToInt(tapAverage / minTapTime), 1, static_cast<int>(kGradePoses.size()));
    rewardForce = Rewards().final_ExtraSpeed / static_cast<float>(finalGrade);
    log::Note("Final Grade {}", finalGrade);
    log::Note("Reward force {}", rewardForce);
    mainCharacter->SetAnimationState(kGradePoses[finalGrade - 1], /*queuesAnimation=*/true);
}

void PlaneMinigameState::OnPhysicsStep()
{
    if (!IsTapping()) {
        return;
    }
    if (Time::Now() - lastTimeTap > minTapTime) {
        // Lerp takes a share of what is left, so from the grip, 12.5 units short of the end, he
        // starts at about 5 units a second and slows down.
        GetNode().SetLocalPosition(Lerp(GetNode().LocalPosition(), kSlideEnd, kSlideRate * Time::Delta()));
    } else if (std::exchange(canAnimate, false)) {
        // A tap only halts the slide and leaves him where he is; the pose restarts at most once a
        // second.
        mainCharacter->SetAnimationState(Anim::Enemy_Airplane);
        CallLater("CanAnimate", kPullUpSeconds, [this] { canAnimate = true; });
    }
}

Routine PlaneMinigameState::FinishCoolDown(PlayerStateFinishType finishType)
{
    // Sets endGame, without which OnRunningState would go on taking taps and start this routine
    // again.
    FinishGame();
    if (finishType == PlayerStateFinishType::Complete) {
        CountWin();
        log::Note("complete");
        co_await SpeedBurst(kBurstBoost, kBurstDrain, kBurstSpeedDrain);
    }
    co_await Seconds(kClosingPause);
    OnFinishState(finishType);
}

void PlaneMinigameState::FinishGame()
{
    endGame = true;
    mainCharacter->EnableParuchute(false);
    mainCharacter->FlipSkeletonY(1);
    GetNode().SetParent(nullptr);
    // Only sideways, so that he can already fall when the ride was cut short.
    tween::MoveX(GetNode(), Level().startingCharPosition.x, kReturnSeconds);
    Sfx().finishPlaneEvent.Post(GetNode());
    if (planeObject) {
        planeObject->HidePlane();
    }
}

void PlaneMinigameState::OnFinishState(PlayerStateFinishType finishType)
{
    using enum PlayerStateFinishType;
    StopAllRoutines();
    // An end within the first two seconds would otherwise be followed by StartGame.
    CancelCalls("StartGame");
    // Before FinishGame below, whose sideways move must survive.
    tween::Kill(GetNode());
    Spawns().ResetLastConfig();

    if (finishType == Incomplete_Fast) {
        Sfx().losePlaneEvent.Post(GetNode());
    }
    if (finishType == Incomplete_Fast || !endGame) {
        FinishGame();
    }
    mainCharacter->EnablePhysics(/*smooth=*/finishType != Incomplete_Fast);
    // True from CountWin on, so an end during the closing pause still drops the prize, though the
    // speed reward below needs Complete.
    if (minigameCompleted) {
        DropPrize(kPrizeOffset);
    }
    if (finishType == Complete) {
        log::Note("Apply force {}", rewardForce);
        Level().AddSpeed(rewardForce);
    }
    GameCamera().ResetCharacterOffset(/*smooth=*/true);
    ReturnToNormalState();
    Sfx().parachute_open.Post(GetNode());
}

} // namespace hk
