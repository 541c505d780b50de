/*
 * Plays the game frame by frame through a simulated finger. Each frame goes one of three ways: it
 * just passes when there is no run, the skill for the hero's state plays when the launch or game
 * view is open, and anything else is treated as an overlay to get past. The skill only plans moves
 * on the finger, and the finger's step is what advances the game during flight.
 */
#include "drive/player/fair_player.h"

#include "game/run/game.h"
#include "game/run/game_control.h"
#include "game/run/level_manager.h"
#include "game/screens/game_over_view.h"
#include "game/screens/game_view.h"
#include "game/screens/launch_view.h"
#include "game/screens/ui_controller.h"

namespace hk {
namespace {

using State = PlayerController::CharacterState;

/// In the states that are not here, there is nothing for a player to do.
const std::map<State, std::unique_ptr<Skill> (*)()> kSkills{
    {State::FirstLaunchState, MakeLaunchSkill},        {State::NormalState, MakeSmashSkill},
    {State::SpiderMinigameState, MakeSpiderSkill},     {State::SpaceshipMinigameState, MakeSpaceshipSkill},
    {State::WingsuitMinigameState, MakeWingsuitSkill}, {State::JetpackMinigameState, MakeJetpackSkill},
    {State::PlaneMinigameState, MakePlaneSkill},
};

bool IsInRun()
{
    return GameControl::instance && Game().levelManager && Level().currentMainCharacter && !Game().isLoadingScene;
}

template <class View>
bool IsShowing()
{
    // A dynamic_cast of a null view gives null, so having no view counts as not showing.
    return IsInRun() && dynamic_cast<const View*>(Ui().GetCurrentView()) != nullptr;
}

} // namespace

bool FairPlayer::PlayRun(double seconds)
{
    return PlayUntil(IsShowing<GameOverView>, seconds);
}

bool FairPlayer::PlayUntil(const std::function<bool()>& condition, double seconds)
{
    game.Start();
    const double end = game.Elapsed() + seconds;
    while (!condition() && !IsShowing<GameOverView>() && game.Elapsed() < end) {
        PlayFrame();
    }
    // Asked again before the finger lifts, since lifting can send an Up to the game and change the
    // answer. The condition may thus run twice for the same frame and has to bear that.
    const bool holds = condition();
    finger.Lift();
    return holds;
}

void FairPlayer::PlayFrame()
{
    if (!IsInRun()) {
        game.Step();
    } else if (!Ui().IsTutorialActivated() && (IsShowing<LaunchView>() || IsShowing<GameView>())) {
        Fly();
    } else {
        GetPastOverlay();
    }
}

void FairPlayer::Fly()
{
    // A skill lasts as long as both the hero object and his state stay the same, so it can
    // remember things between frames. A change of either makes a new one, and a state without a
    // skill leaves it null. Moves already planned on the finger stay planned.
    if (hero.Get() != &Hero() || state != Hero().CurrentState()) {
        hero = Hero();
        state = hero->CurrentState();
        const auto known = kSkills.find(state);
        skill =
            known != kSkills.end() && (!onlyLaunches || state == State::FirstLaunchState) ? known->second() : nullptr;
    }
    if (skill) {
        // The look comes first, so that the skill decides on this frame's sight.
        sight.Look();
        skill->Play(sight, finger);
    }
    // Needed without a skill too: it lets the frame pass and carries out a release that is still
    // due.
    finger.Step();
}

void FairPlayer::GetPastOverlay()
{
    constexpr double kReadingTime = 0.4;
    constexpr double kLongPress = 0.3;
    const bool isTutorial = Ui().IsTutorialActivated();
    const Ref<BaseView> view = Ui().GetCurrentView();
    // A finger still down from the flight would otherwise stay pressed through the wait.
    finger.Lift();
    game.Wait(kReadingTime);
    // The screen may have changed during the wait, so a choice made for the old one is dropped and
    // the next PlayFrame decides afresh.
    if (!IsInRun() || isTutorial != Ui().IsTutorialActivated() || view.Get() != Ui().GetCurrentView()) {
        return;
    }
    if (!isTutorial) {
        game.Key(InputEvent::kBackKey);
        return;
    }
    // A tutorial leaves only its own ways on open. A long press answers both those that want a tap and a hold.
    const std::vector<UsableControl> ways = Rehearsal::UsableControls();
    // The upper bound is exclusive: with three ways the index is 0, 1 or 2. With none, he presses
    // the centre.
    game.Down(ways.empty() ? Rehearsal::kCenter : ways[game.Dice().Int(0, static_cast<int>(ways.size()))].point);
    game.Wait(kLongPress);
    game.Up();
}

} // namespace hk
