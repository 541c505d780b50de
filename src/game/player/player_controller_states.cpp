/*
 * Moves the hero between his states and tells the matching component when one starts or ends. The
 * table kStates links a state to its component and to the enemy class that triggers it.
 * BindStates() has to run before a state with a component starts, since it fills the references
 * that the others follow. EvaluateState() looks up the enemy touched and calls ChangeState(),
 * which starts the component; FinishCurrentState() passes the end on to it but leaves currentState
 * as it is.
 */
#include "engine/prelude.h"
#include "game/player/minigames/jetpack_enemy.h"
#include "game/player/minigames/jetpack_minigame_state.h"
#include "game/player/minigames/plane_minigame_object.h"
#include "game/player/minigames/plane_minigame_state.h"
#include "game/player/minigames/spaceship_enemy.h"
#include "game/player/minigames/spaceship_minigame_state.h"
#include "game/player/minigames/spider_minigame_state.h"
#include "game/player/minigames/wingsuit_minigame_state.h"
#include "game/player/minigames/wingsuit_pack.h"
#include "game/player/player_controller.h"
#include "game/player/states/bomb_enemy_state.h"
#include "game/player/states/first_launch_state.h"
#include "game/player/states/rocket_enemy_state.h"
#include "game/player/states/suricata_state.h"
#include "game/run/enemies/bomb_enemy.h"
#include "game/run/enemies/rocket_enemy.h"
#include "game/run/enemies/spider_enemy.h"
#include "game/run/enemies/suricata_controller.h"
#include "game/run/level_manager.h"

#include <algorithm>

namespace hk {
namespace {

using State = PlayerController::CharacterState;

/// Ties a state to its component, and to the exact class of enemy whose touch starts it.
struct StateRow {
    State state;
    const std::type_info& startedBy;
    void (*bind)(PlayerController& hero);
    BasePlayerState& (*component)(PlayerController& hero);
};

// Field is a template argument, so the lambdas capture nothing and convert to the plain function
// pointers of StateRow. The component's type is read off the field itself.
template <class Enemy, auto Field>
StateRow Row(State state)
{
    return {state, typeid(Enemy),
            [](PlayerController& hero) {
                hero.*Field = hero.GetNode().Get<std::remove_reference_t<decltype(*(hero.*Field))>>();
            },
            [](PlayerController& hero) -> BasePlayerState& { return *(hero.*Field); }};
}

// typeid(void) equals no enemy's type, so a touch cannot start the first launch.
const StateRow kStates[] = {
    Row<void, &PlayerController::firstLaunchState>(State::FirstLaunchState),
    Row<RocketEnemy, &PlayerController::rocketEnemyBehaviourState>(State::RocketEnemyState),
    Row<BombEnemy, &PlayerController::bombEnemyBehaviourState>(State::BombEnemyState),
    Row<SpiderEnemy, &PlayerController::spiderMinigameState>(State::SpiderMinigameState),
    Row<SpaceshipEnemy, &PlayerController::spaceshipMinigameState>(State::SpaceshipMinigameState),
    Row<SuricataController, &PlayerController::suricataState>(State::SuricataState),
    Row<WingsuitPack, &PlayerController::wingsuitMinigameState>(State::WingsuitMinigameState),
    Row<JetpackEnemy, &PlayerController::jetpackMinigameState>(State::JetpackMinigameState),
    Row<PlaneMinigameObject, &PlayerController::planeMinigameState>(State::PlaneMinigameState),
};

/// Null for `None` and `NormalState`, which have no component.
const StateRow* RowOf(State state)
{
    const auto* row = std::find_if(std::begin(kStates), std::end(kStates),
                                   [state](const StateRow& candidate) { return candidate.state == state; });
    return row != std::end(kStates) ? row : nullptr;
}

} // namespace

bool PlayerController::IsMinigame(CharacterState state)
{
    // Relies on the enumerators' order: a state placed between these two counts as a minigame.
    return state >= State::SpiderMinigameState && state <= State::PlaneMinigameState;
}

void PlayerController::BindStates()
{
    for (const StateRow& row : kStates) {
        row.bind(*this);
    }
}

void PlayerController::ChangeState(CharacterState state)
{
    // Entering the current state again does nothing, not even the resets below.
    if (state == currentState) {
        return;
    }
    ResetSkeletonPosition();
    ResetRotation();
    isDamageBySharpTeethEnemy = false;
    isPowerSmashActive = false;

    if (const StateRow* row = RowOf(state)) {
        // The state being left gets no OnFinishState() from here; that is up to
        // FinishCurrentState().
        row->component(*this).OnStartState();
    } else {
        currentEnemy = nullptr;
    }
    // Other states, such as RocketEnemyState, leave isRunningMinigame as it was.
    if (IsMinigame(state)) {
        isRunningMinigame = true;
        secondOpportunityActive = false;
    } else if (state == State::NormalState) {
        isRunningMinigame = false;
        PlayFireFeet();
        if (isBot && bot_isFirstBounce && !bot_isOutScene) {
            Bot_StopAutomaticPowerSmash();
            Bot_StartAutomaticPowerSmash();
        }
    }
    currentState = state;
}

void PlayerController::FinishCurrentState(PlayerStateFinishType finishType)
{
    if (const StateRow* row = RowOf(currentState); row != nullptr && currentState != State::FirstLaunchState) {
        row->component(*this).OnFinishState(finishType);
    }
}

void PlayerController::ResetState()
{
    log::Note("Reset State");
    // Set directly rather than through ChangeState(), so its resets do not run and
    // isRunningMinigame is not touched.
    currentState = State::None;
    currentEnemy = nullptr;
    CancelThePressAndHoldEvent();
}

void PlayerController::EvaluateState()
{
    LevelManager& level = Level();
    // currentEnemy must be set before the call. The match is on the exact class, so a class
    // derived from BombEnemy starts nothing.
    const BaseEnemy& enemy = *currentEnemy;
    const std::type_info& kind = typeid(enemy);
    for (const StateRow& row : kStates) {
        if (row.startedBy == kind) {
            ChangeState(row.state);
            int& streak = level.notMinigamesEnemiesConsecutivelyHit;
            // Counts such enemies in a row: a rocket and then a bomb add up to 2, and a spider
            // puts it back to 0. The count rises even if ChangeState() found the state already
            // current.
            streak = IsMinigame(row.state) ? 0 : streak + 1;
        }
    }
    // Cleared whatever the enemy was, even one without a row.
    challengeAttackedBySharpTeethEnemyCounter = 0;
    level.orangeEnemiesConsecutivelyHit = 0;
}

} // namespace hk
