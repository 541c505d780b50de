/*
 * Holds the hero without physics until the meerkat has caught him, then throws him up and returns
 * him to normal once he falls. WaitForCatch polls the enemy's flag and finishes as Complete, upon
 * which OnFinishState starts Soar. Soar in turn waits for isFalling, which OnRunningState sets.
 */
#include "game/player/states/suricata_state.h"

#include "engine/physics/body.h"
#include "engine/prelude.h"
#include "game/player/player_controller.h"
#include "game/run/enemies/suricata_controller.h"
#include "game/run/game.h"
#include "game/services/audio/sfx_manager.h"

namespace hk {

HK_COMPONENT(SuricataState);

void SuricataState::OnStartState()
{
    BasePlayerState::OnStartState();
    mainCharacter->DisablePhysics();
    Node& node = GetNode();
    Sfx().suricataGetEvent.Post(node);
    Sfx().player_wind.Post(node);

    suricata = dynamic_cast<SuricataController&>(*mainCharacter->currentEnemy);
    node.SetY(suricata->GetNode().Position().y);
    // Read after the hero has been moved to the enemy's height, so that it holds the aligned
    // position.
    initialPosition = node.Position();
    suricata->FollowCharacter();
    StartRoutine(WaitForCatch());
    SetEnabled(true);
}

Routine SuricataState::WaitForCatch()
{
    co_await Until([this] { return suricata->isHitAnimationCompleted; });
    OnFinishState(PlayerStateFinishType::Complete);
}

void SuricataState::OnRunningState()
{
    // The flag lets the clip change only once, when he first moves downwards.
    if (!isFalling && mainCharacter->GetBody().velocity.y < 0) {
        mainCharacter->SetAnimationState(PlayerController::AnimationState::InGame_Falling);
        isFalling = true;
    }
}

void SuricataState::OnFinishState(PlayerStateFinishType finishType)
{
    StopAllRoutines();
    if (finishType == PlayerStateFinishType::Complete) {
        // Started after StopAllRoutines, so that it survives. The early return leaves the state
        // enabled: without OnRunningState to notice the fall, Soar would never end.
        StartRoutine(Soar());
        return;
    }
    if (finishType != PlayerStateFinishType::None) {
        Cheer();
    }
    SetEnabled(false);
}

Routine SuricataState::Soar()
{
    mainCharacter->EnablePhysics(false);
    mainCharacter->ExecuteEnemyAbility(GetNode().Position().y + suricata->Height(), suricata->Coins(),
                                       suricata->Velocity());
    mainCharacter->OpenPlusParachuteAnimation();
    if (!mainCharacter->isBot) {
        Sfx().parachute_open.Post(GetNode());
    }
    Cheer();
    co_await Until([this] { return isFalling; });
    mainCharacter->ChangeState(PlayerController::CharacterState::NormalState);
    SetEnabled(false);
}

void SuricataState::Cheer()
{
    if (!mainCharacter->isBot) {
        Sfx().PlaySoundKillEnemy(GetNode(), "Rainbow", false);
    }
}

} // namespace hk
