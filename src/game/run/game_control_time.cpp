// Pauses, slow motion, and the scene loads that leave a run.
#include "engine/prelude.h"
#include "engine/scene/scenes.h"
#include "game/run/game_control.h"
#include "game/run/level_manager.h"
#include "game/run/scene_names.h"
#include "game/screens/pause_view.h"
#include "game/screens/ui_controller.h"

namespace hk {
namespace {

// A slow motion that a pause has interrupted starts again with these.
constexpr float kResumedRecoveryRate = 6;
constexpr float kResumedSlowdown = 0.05F;

/// The physics step shrinks with the time scale, so that slow motion stays smooth.
void SetPace(float scale)
{
    // At a scale of 0.05 the physics step is a twentieth of the default, so about as many steps
    // fall in a real second as at full speed.
    Time::SetScale(scale);
    Time::SetPhysicsStep(scale * Time::kDefaultPhysicsStep);
}

bool IsPauseViewCurrent()
{
    // With no current view the cast gives null, so the answer is false.
    return dynamic_cast<PauseView*>(Ui().GetCurrentView()) != nullptr;
}

/// Over the pause window, the developer panel leaves time to that.
bool DoesResetViewOwnThePause()
{
    return Ui().GetCurrentView() != nullptr && !IsPauseViewCurrent();
}

} // namespace

bool GameControl::IsRacquetReviving() const
{
    // GameOver() leaves the status at GameOver while the racquet brings the hero back, so the
    // status alone cannot tell a finished run from a revive.
    return status == GameStatus::GameOver && levelManager && levelManager->isRaquetBoosterUsed;
}

void GameControl::SetStatusUnlessReviving(GameStatus value)
{
    // Overwriting GameOver in mid-revive would make IsRacquetReviving false from then on.
    if (!IsRacquetReviving()) {
        status = value;
    }
}

void GameControl::PauseGame()
{
    const bool isOver = status == GameStatus::GameOver && !IsRacquetReviving();
    if (typeScene != TypeScene::Gameplay || status == GameStatus::Paused || isOver || !uIController ||
        uIController->IsTutorialActivated()) {
        return;
    }
    PauseTimeScale(true, true);
    // During a revive the status never becomes Paused, so a second call passes the guard above;
    // this check keeps the window from being opened twice.
    if (!IsPauseViewCurrent()) {
        uIController->OpenView(*uIController->pauseView);
    }
    SetStatusUnlessReviving(GameStatus::Paused);
}

void GameControl::UnpauseGame()
{
    if (!uIController->IsTutorialActivated()) {
        ResumeTimeScale();
    }
    uIController->OpenLastView();
    SetStatusUnlessReviving(GameStatus::GameInProgress);
}

void GameControl::OpenResetViewAndPauseGame()
{
    uIController->resetView->SetActive(true);
    if (DoesResetViewOwnThePause()) {
        PauseTimeScale(true, true);
        SetStatusUnlessReviving(GameStatus::Paused);
    }
}

void GameControl::UnpauseGameFromResetView()
{
    uIController->resetView->SetActive(false);
    if (DoesResetViewOwnThePause()) {
        ResumeTimeScale();
        SetStatusUnlessReviving(GameStatus::GameInProgress);
    }
}

void GameControl::PauseTimeScale(bool pauseMusic, bool pauseSFX)
{
    // A running slow motion writes the time scale itself, so it has to stop before the scale goes
    // to 0. `inSlowMotion` stays set, which tells ResumeTimeScale to start a new one.
    StopEverySlowMotion();
    // `pauseMusic` counts only when `pauseSFX` is set too.
    if (pauseSFX) {
        PauseAudio(pauseMusic);
    }
    Time::SetScale(0);
}

void GameControl::ResumeTimeScale()
{
    if (inSlowMotion) {
        SetSlowMotion(kResumedRecoveryRate, kResumedSlowdown, 0, 0);
    }
    ResumeAudio(true);
    SetPace(1);
}

void GameControl::SetSlowMotion(float desaceleration, float slowdownFactor, float delay, float keepTime)
{
    inSlowMotion = true;
    // Finished routines are dropped here, so the list does not grow over a run. The newest stays
    // at the back, where StopSlowMotion looks for it.
    std::erase_if(slowMotions, [](RoutineHandle routine) { return !routine.IsRunning(); });
    slowMotions.push_back(StartRoutine(SlowMotion(desaceleration, slowdownFactor, delay, keepTime)));
}

Routine GameControl::SlowMotion(float desaceleration, float slowdownFactor, float delay, float keepTime)
{
    co_await Seconds(delay);
    SetPace(slowdownFactor);
    co_await RealSeconds(keepTime);
    while (Time::Scale() < 1) {
        Time::SetScale(Time::Scale() + Time::Delta() * desaceleration);
        co_await NextFrame();
    }
    // The last step can carry the scale past 1, and the loop leaves the physics step at its slow
    // value; SetPace(1) settles both.
    inSlowMotion = false;
    SetPace(1);
}

void GameControl::StopSlowMotion()
{
    if (!slowMotions.empty()) {
        slowMotions.back().Stop();
    }
}

void GameControl::StopEverySlowMotion()
{
    for (const RoutineHandle routine : std::exchange(slowMotions, {})) {
        routine.Stop();
    }
}

void GameControl::ResetTime()
{
    StopEverySlowMotion();
    // Unlike a pause, this forgets the slow motion, so a later resume has none to restart.
    inSlowMotion = false;
    SetPace(1);
}

void GameControl::RestartGame()
{
    RequestScene(Scenes::Current());
}

void GameControl::LoadUpgradesScene()
{
    RequestScene(scenes::kMenu);
}

void GameControl::RequestScene(std::string sceneName)
{
    if (!isLoadingScene) {
        StartRoutine(LoadScene(std::move(sceneName)));
    }
}

// The name is taken by value because the routine outlives the call that starts it; a reference
// could dangle by the time the fade ends.
Routine GameControl::LoadScene(std::string sceneName)
{
    isLoadingScene = true;
    Scenes::Expect(sceneName);
    uIController->FadeOn(true);
    // Real time, since the player may leave from the pause window, where the scale is 0.
    co_await RealSeconds(uIController->fadeInDuration);
    ResetTime();
    Scenes::Load(std::move(sceneName));
}

} // namespace hk
