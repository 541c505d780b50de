// Which tutorial a launch gets, and those of the gauge and of a new hold mechanic.
#include "engine/prelude.h"
#include "game/data/database.h"
#include "game/player/player_controller.h"
#include "game/player/states/first_launch_state.h"
#include "game/run/level_manager.h"
#include "game/screens/launch_view.h"
#include "game/screens/tutorials/tutorial_in_game.h"
#include "game/screens/ui_controller.h"

namespace hk {
namespace {

/// Lets the scene's fade clear before a tutorial stops time.
constexpr float kTutorialLeadIn = 1.05F;
constexpr float kPauseBetweenSteps = 0.7F;
/// From this step on, a mechanic's introduction is the hero's.
constexpr int kFirstStepInFlight = 3;

/// The introduction of the equipped hold mechanic, unless it has been seen.
DataBase::Tutorials PendingMechanicTutorial()
{
    const auto tutorial = ParseEnum<DataBase::Tutorials>(DataBase::GetCurrentCharacterMechanic());
    return tutorial && !DataBase::IsTutorialDone(*tutorial) ? *tutorial : DataBase::Tutorials::None;
}

std::string StepText(DataBase::Tutorials tutorial, int step)
{
    return fmt::format("{}_{}", EnumName(tutorial), step);
}

} // namespace

void LaunchView::ChooseTutorial()
{
    if (!DataBase::IsTutorialDone(Tutorials::Gauge)) {
        currentTutorial = Tutorials::Gauge;
        greenArea = Lerp(minArrowAngle, limitGreenAngle, 0.5F);
        parentBoosters->SetActive(false);
        return;
    }
    if (TryStartBoosterTutorial()) {
        return;
    }
    if (!DataBase::IsTutorialDone(Tutorials::Booster_ActivateSmash)) {
        parentBoosters->SetActive(false);
    } else if (Level().isChallengeModeEnable) {
        parentBoosters->SetActive(false);
        Ui().ShowPanelFPSCounter();
    } else if (currentTutorial = PendingMechanicTutorial(); currentTutorial != Tutorials::None) {
        StartRoutine(TheNewMechanicsTutorialCoroutine());
    }
}

Routine LaunchView::ClearScreenForTutorial()
{
    moveArrow = false;
    gaugeContainer->SetActive(false);
    parentBoosters->SetActive(false);
    co_await Seconds(kTutorialLeadIn);
}

void LaunchView::ShowGaugeTutorial()
{
    tutorialInGame& overlay = *Ui().normalTutorial;
    overlay.SetDataTutorial(StepText(currentTutorial, tutorialPhases++), tutorial_gauge_pos.Get(),
                            DataBase::handPostion::middleLeft, DataBase::handAnimation::pointer, {},
                            /*activateBackPanel=*/true, [this] { ContinueGaugeTutorial(); });
    overlay.MoveHandTo(*tutorial_gaugeHand_pos);
    Ui().OpenTutorial(overlay, /*pauseGameplay=*/true, /*stopSFX=*/false);
    canEvaluateGreenArea = false;
    Ui().MoveObjectFrontTutorial(*gaugeContainer);
}

void LaunchView::ContinueGaugeTutorial()
{
    Hero().firstLaunchState->PlayGaugeMinigame();
}

void LaunchView::CloseGaugeTutorial()
{
    Ui().CloseNormalTutorial();
    Ui().ResetObjectRenderPosition(*gaugeContainer);
}

bool LaunchView::IsTheNewMechanicsTutorialActive() const
{
    return currentTutorial == Tutorials::StayInAir || currentTutorial == Tutorials::SkySurf;
}

Routine LaunchView::TheNewMechanicsTutorialCoroutine()
{
    co_await ClearScreenForTutorial();
    ShowTheNewMechanicsTutorial();
}

void LaunchView::ShowTheNewMechanicsTutorial()
{
    if (tutorialPhases >= kFirstStepInFlight) {
        Ui().CloseNormalTutorial();
        moveArrow = true;
        gaugeContainer->SetActive(true);
        Hero().currentTutorial = std::exchange(currentTutorial, Tutorials::None);
        return;
    }
    const int step = tutorialPhases++;
    tutorialInGame& overlay = *Ui().normalTutorial;
    overlay.SetDataTutorial(StepText(currentTutorial, step), tutorial_newMechanics_pos.Get(),
                            DataBase::handPostion::empty, DataBase::handAnimation::empty, {},
                            /*activateBackPanel=*/true,
                            [this, step] { StartRoutine(ContinueTheNewMechanicsTutorial(step == 1)); });
    Ui().OpenTutorial(overlay, /*pauseGameplay=*/true, /*stopSFX=*/false);
}

Routine LaunchView::ContinueTheNewMechanicsTutorial(bool setDelay)
{
    if (setDelay) {
        Ui().CloseNormalTutorial();
        co_await Seconds(kPauseBetweenSteps);
    } else {
        co_await NextFrame();
    }
    ShowTheNewMechanicsTutorial();
}

} // namespace hk
