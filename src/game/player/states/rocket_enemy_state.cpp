/*
 * Takes the hero up together with the rocket he has hit, whose node hangs under a pivot of his for
 * the ride. OnStartState fixes the target and the speed; Ignite waits for the rocket to turn,
 * slows a climb that is too short and enables the updates that do the climbing. The ride ends at
 * the target height, or early when the rocket's node goes inactive, and LetGo then gives the node
 * back its parent and scale.
 */
#include "game/player/states/rocket_enemy_state.h"

#include "engine/prelude.h"
#include "game/player/player_controller.h"
#include "game/run/camera_control.h"
#include "game/run/enemies/rocket_enemy.h"
#include "game/run/level_manager.h"

namespace hk {
namespace {

/// The time that the rocket takes to turn upwards.
constexpr float kIgnitionSeconds = 0.182F;
constexpr float kShortestFuse = 0.1F;
constexpr float kCeilingMargin = 1;

} // namespace

HK_COMPONENT(RocketEnemyState);

void RocketEnemyState::Describe(Fields& fields)
{
    HK_FIELDS(fields, playerEnemyPosition, timeBeforeInstantiateDieParticle);
}

void RocketEnemyState::OnStartState()
{
    BasePlayerState::OnStartState();
    mainCharacter->DisablePhysics();
    mainCharacter->SetAnimationState(PlayerController::AnimationState::Enemy_Rocket);

    rocketEnemy = dynamic_cast<RocketEnemy&>(*mainCharacter->currentEnemy);
    // Keeps the target in the camera's range, less a margin at the top: from a y of 10, a rocket
    // height of 20 and a camera range of 0 to 25 give 24.
    height = Clamp(GetNode().Position().y + rocketEnemy->Height(), GameCamera().GetCameraPositionIntoLevel_MinY(),
                   GameCamera().GetCameraPositionIntoLevel_MaxY() - kCeilingMargin);
    verticalSpeed = rocketEnemy->verticalSpeed;
    rocketEnemy->HitEnemy(*mainCharacter);

    Node& rocket = rocketEnemy->GetNode();
    // Saved before the node changes its parent, as LetGo restores both.
    enemyScale = rocket.LocalScale();
    parentEnemy = rocket.Parent();
    rocket.SetParent(playerEnemyPosition.Get());
    rocket.SetLocalPosition({});
    StartRoutine(Ignite());
}

Routine RocketEnemyState::Ignite()
{
    co_await Seconds(kIgnitionSeconds);
    const float distance = std::abs(height - GetNode().Position().y);
    // With the default lead of 0.25, 10 units at speed 20 take 0.5 seconds and the firework is lit
    // after 0.25. For 2 units the delay would be -0.15, so the speed drops to 2 / 0.35, about 5.7,
    // and the delay becomes 0.1.
    float delayInstantiateDieParticle = distance / verticalSpeed - timeBeforeInstantiateDieParticle;
    if (delayInstantiateDieParticle < 0) {
        // A short climb is slowed, so that the firework has its time.
        verticalSpeed = distance / (timeBeforeInstantiateDieParticle + kShortestFuse);
        delayInstantiateDieParticle = kShortestFuse;
    }
    SetEnabled(true);
    co_await Seconds(delayInstantiateDieParticle);
    rocketEnemy->DieParticleWhileMovingUp(timeBeforeInstantiateDieParticle);
}

void RocketEnemyState::OnRunningState()
{
    if (!rocketEnemy->GetNode().IsActive()) {
        OnFinishState(PlayerStateFinishType::Incomplete_Fast);
    } else if (!ClimbTowards(height, verticalSpeed)) {
        OnFinishState(PlayerStateFinishType::Complete);
    }
}

void RocketEnemyState::OnFinishState(PlayerStateFinishType finishType)
{
    using enum PlayerStateFinishType;
    // Ignite may still be waiting; it must not light the firework after the ride has ended.
    StopAllRoutines();
    if (finishType != None) {
        mainCharacter->ChangeState(PlayerController::CharacterState::NormalState);
    }
    if (finishType == Complete) {
        mainCharacter->OpenPlusParachuteAnimation();
        mainCharacter->EnablePhysics(false);
        mainCharacter->ExecuteEnemyAbility(kRideEndBounce, rocketEnemy->Coins(), rocketEnemy->Velocity());
        rocketEnemy->isHeightReached = true;
        Level().isRainbowEnemyHit = true;
    } else if (finishType == Incomplete_Fast) {
        // When the rocket is gone before the top, its coins and velocity still count, but the
        // bounce is 0 and no parachute animation plays.
        mainCharacter->EnablePhysics(false);
        mainCharacter->ExecuteEnemyAbility(0, rocketEnemy->Coins(), rocketEnemy->Velocity());
    }
    LetGo();
    SetEnabled(false);
}

void RocketEnemyState::LetGo()
{
    Node& rocket = rocketEnemy->GetNode();
    rocket.SetParent(parentEnemy.Get());
    rocket.SetLocalScale(enemyScale);
    // An inactive rocket is what cut the ride short, so only one that is still active is told to
    // die.
    if (rocket.IsActive()) {
        rocketEnemy->Die(mainCharacter.Get(), TypeNPCDie::ByPlayer, true);
    }
}

} // namespace hk
