/*
 * Carries the hero up to a height that the bomb gives, then returns him to normal flight with a
 * bounce. The start takes him off physics and kills the bomb; the running updates climb at a fixed
 * speed until ClimbTowards returns false, which finishes the ride as Complete and brings physics
 * back.
 */
#include "game/player/states/bomb_enemy_state.h"

#include "engine/prelude.h"
#include "game/player/player_controller.h"
#include "game/run/enemies/bomb_enemy.h"

namespace hk {
namespace {

constexpr float kVerticalSpeed = 25;

} // namespace

HK_COMPONENT(BombEnemyState);

void BombEnemyState::OnStartState()
{
    BasePlayerState::OnStartState();
    mainCharacter->DisablePhysics();
    mainCharacter->SetAnimationState(PlayerController::AnimationState::InGame_Falling);
    mainCharacter->Parachute_SetAnimationState(PlayerController::ParachuteAnimationState::Close_Full);
    bombEnemy = dynamic_cast<BombEnemy&>(*mainCharacter->currentEnemy);
    // Taken once, before the bomb dies, so that the climb has a fixed target.
    height = bombEnemy->Height();
    bombEnemy->Die(mainCharacter.Get(), TypeNPCDie::ByPlayer, true);
    SetEnabled(true);
}

void BombEnemyState::OnRunningState()
{
    if (!ClimbTowards(height, kVerticalSpeed)) {
        OnFinishState(PlayerStateFinishType::Complete);
    }
}

void BombEnemyState::OnFinishState(PlayerStateFinishType finishType)
{
    // None leaves the character state as it is; the other finish types lead back to NormalState.
    if (finishType != PlayerStateFinishType::None) {
        mainCharacter->ChangeState(PlayerController::CharacterState::NormalState);
    }
    if (finishType == PlayerStateFinishType::Complete) {
        mainCharacter->OpenPlusParachuteAnimation();
        mainCharacter->EnablePhysics(false);
    }
    mainCharacter->ExecuteEnemyAbility(kRideEndBounce, bombEnemy->Coins(), bombEnemy->Velocity());
    SetEnabled(false);
}

} // namespace hk
