/*
 * Starts profiles and brings runs to a wanted moment, with FairPlayer doing the playing.
 */
#include "scenarios/run_scenario.h"

#include "drive/game_state.h"
#include "drive/player/fair_player.h"
#include "engine/physics/collider.h"
#include "game/data/database.h"
#include "game/run/game.h"
#include "game/run/scene_names.h"

namespace hk {

RunScenario::RunScenario()
{
    options.scene = scenes::kRun;
}

void RunScenario::NewPlayer(int finishedRuns, bool consent)
{
    Quit();
    // The counter gives each new player a folder of his own, so nothing stored by the last one is
    // found.
    options.dataDir = folder.Path() / fmt::format("player-{}", ++profiles);
    SkipTutorials(consent);
    for (int run = 0; run < finishedRuns; ++run) {
        DataBase::IncreaseGamesPlayed();
        DataBase::IncreaseGamesSessionsFullyCompleted();
    }
}

void RunScenario::Launch()
{
    PlayUntil([] { return Hero().CurrentState() == PlayerController::CharacterState::NormalState; });
}

void RunScenario::PlayUntil(const std::function<bool()>& condition, double seconds)
{
    if (!FairPlayer(Play()).PlayUntil(condition, seconds)) {
        throw std::runtime_error("the run never got there: " + WholeState(Play()).dump());
    }
}

// Physics can be switched off only after Launch has flown him up; without his hit circle nothing
// can strike him.
void RunScenario::Hover()
{
    Launch();
    Hero().DisablePhysics();
    Hero().GetHitCircle().SetEnabled(false);
}

} // namespace hk
