#include "drive/player/tutorial_follower.h"

#include "engine/scene/scenes.h"
#include "game/run/game_control.h"
#include "game/screens/tutorials/hand_animation.h"
#include "game/screens/ui_controller.h"

#include <algorithm>

namespace hk {
namespace {

/// Long enough for a window to open, and for Play to have left the menu.
constexpr double kSettlingTime = 1.2;
constexpr int kMostSteps = 12;

bool IsTutorialOpen()
{
    return GameControl::instance && Game().uIController && Ui().IsTutorialActivated();
}

} // namespace

std::optional<UsableControl> PointedControl()
{
    const auto* hand = Node::FindOfType<HandAnimation>();
    const std::vector<UsableControl> controls = Rehearsal::UsableControls();
    if (hand == nullptr || controls.empty()) {
        return std::nullopt;
    }
    const auto distance = [hand](const UsableControl& control) {
        return glm::distance(Vec2(control.node->Position()), Vec2(hand->GetNode().Position()));
    };
    return *std::min_element(controls.begin(), controls.end(),
                             [&](const UsableControl& a, const UsableControl& b) { return distance(a) < distance(b); });
}

bool TakeTutorialStep(Rehearsal& game)
{
    if (!IsTutorialOpen()) {
        return false;
    }
    // A window that has opened by itself lies over the lesson.
    if (game.Press("DailyReward/Window/Close") || game.Press("NoticeView/Window/Close")) {
        return true;
    }
    const std::optional<UsableControl> pointed = PointedControl();
    game.Tap(pointed ? pointed->point : Rehearsal::kCenter);
    return true;
}

bool FollowTutorialStep(Rehearsal& game)
{
    game.Start();
    game.Wait(kSettlingTime);
    return TakeTutorialStep(game);
}

bool FollowTutorial(Rehearsal& game)
{
    game.Start();
    // A copy: the current scene's name changes in place when the next scene loads.
    const std::string scene = Scenes::Current(); // NOLINT(performance-unnecessary-copy-initialization)
    for (int step = 0; step < kMostSteps; ++step) {
        game.Wait(kSettlingTime);
        if (Scenes::Current() != scene || !TakeTutorialStep(game)) {
            return true;
        }
    }
    return false;
}

} // namespace hk
