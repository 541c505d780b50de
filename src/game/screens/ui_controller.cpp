/*
 * Moves between views by keeping one current view, while each view remembers the one to go back
 * to. `Init`, `OpenView` and `OpenLastView` all pass through `OpenGlobalView`, which sets that
 * link and opens a view whose node is inactive. Tutorial overlays stay outside the chain and raise
 * a flag that holds up the back key. The fades and the flash run on unscaled time, so they also
 * move while the game's time is stopped.
 */
#include "game/screens/ui_controller.h"

#include "engine/prelude.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/meta/daily/dailyreward_view.h"
#include "game/meta/default_view.h"
#include "game/meta/gifts/gift_view.h"
#include "game/meta/header_behaviour.h"
#include "game/meta/idle/idle_generator_view.h"
#include "game/meta/settings/settings_view_ui.h"
#include "game/run/game_control.h"
#include "game/screens/dunekind_view.h"
#include "game/screens/game_over_view.h"
#include "game/screens/game_view.h"
#include "game/screens/launch_view.h"
#include "game/screens/notifications_view.h"
#include "game/screens/pause_view.h"
#include "game/screens/revive_view.h"
#include "game/screens/tutorials/special_tutorial.h"
#include "game/screens/tutorials/tutorial_in_game.h"

namespace hk {
namespace {

/// The clearing fade lets the finger through below this alpha.
constexpr float kFadeBlockingAlpha = 0.2F;

void SetLifted(Node& element, bool lifted)
{
    element.Get<Canvas>().overrideSorting = lifted;
    // Keeps x and y, but sets z to 1 or 0 whatever it was before.
    element.SetLocalPosition({Vec2(element.LocalPosition()), lifted ? 1 : 0});
}

} // namespace

HK_COMPONENT(UIController);

void UIController::Describe(Fields& fields)
{
    HK_FIELDS(fields, launchView, gameView, pauseView, settingsView, gameOverView, reviveView, parachuteView, skinsView,
              platformView, boosterView, SettingsViewUI, storeView, DefaultView, headerBar, giftView, giftSuricata,
              notifications, idleGeneratorView, normalTutorial, specialTutorial, resetView, recordingView, fadeImage,
              fadeInDuration, fadeOutDuration, snapshotImage, tiketView, noticeView, tournamentView, dailyView,
              panelFPSCounter);
    HK_ACTIONS(fields, OpenView, OpenLastView, openNotification, OpenNotice, OpenParachutesView, OpenSkinsView,
               OpenPlatformView, OpenStoreView, OpenDefaultView, OpenBoosterView, OpenSettingsView, statusHeader,
               OpenGiftView, OpenGiftDunekind, OpenIdleGeneratorView, openTicket, OpenTournament, OpenDaily);
}

// In a scene of another type no view is opened.
void UIController::Init()
{
    if (Game().typeScene == GameControl::TypeScene::Gameplay) {
        OpenGlobalView(*launchView, /*setLastView=*/true);
    } else if (Game().typeScene == GameControl::TypeScene::Upgrades) {
        OpenGlobalView(*DefaultView, /*setLastView=*/true);
    }
}

BaseView* UIController::GetCurrentView() const
{
    return currentView.Get();
}

void UIController::OpenView(BaseView& view)
{
    // A run goes on behind the dialog. Left open under the next view, its button would close that view instead.
    if (&view != notifications.Get()) {
        CloseNotification();
    }
    // The frame in which the player pauses still runs to its end. What the run opens then goes under the pause screen.
    const bool isRunView = &view == gameView.Get() || &view == reviveView.Get() || &view == gameOverView.Get();
    if (isRunView && currentView == pauseView) {
        // Slips the new view in below the pause screen. With the pause over the game, a revive
        // view is first linked back to the game, then the pause is linked back to the revive view
        // and stays current. Without this step the revive view would lead back to the pause, and
        // the pause to it.
        currentView = pauseView->LastView();
        OpenGlobalView(view, /*setLastView=*/true);
        OpenGlobalView(*pauseView, /*setLastView=*/true);
    } else {
        OpenGlobalView(view, /*setLastView=*/true);
    }
}

void UIController::OpenGlobalView(BaseView& view, bool setLastView)
{
    // Has to come before the `IsActiveSelf` check below, since a view whose node is still active
    // is not opened again.
    view.FinishClose();
    // Opening the current view again keeps its old link. Linked to itself, it could never lead
    // back.
    if (setLastView && currentView && currentView.Get() != &view) {
        view.SetLastView(currentView.Get());
    }
    currentView = view;
    if (!view.GetNode().IsActiveSelf()) {
        view.OpenView();
    }
}

// Needs a current view. If that has nothing to go back to, it stays open.
void UIController::OpenLastView()
{
    BaseView* last = currentView->LastView();
    if (last == nullptr) {
        log::Note("No last view detected");
        return;
    }
    // Going back uses the link up; the view gets a new one when it is next opened from another.
    currentView->SetLastView(nullptr);
    currentView->CloseView();
    // The earlier view must keep its own link. With menu, store and tickets opened in turn, going
    // back from the tickets makes the store current, still linked to the menu. Linked anew, it
    // would lead to the tickets again.
    OpenGlobalView(*last, /*setLastView=*/false);
}

void UIController::BackButtonPressed()
{
    if (currentView && currentView->IsOpen() && !isTutorialActive) {
        currentView->BackButtonPressed();
    }
}

void UIController::CloseNotification()
{
    if (!notifications) {
        return;
    }
    // Only a dialog that is the current view hands over to the one before it, and this has to
    // happen while its link is still set. If another view has been opened since, that one stays
    // current.
    if (notifications->IsOpen() && currentView == notifications) {
        OpenLastView();
    }
    notifications->CloseView();
    notifications->FinishClose();
}

void UIController::OpenTutorial(BaseView& tutorial, bool pauseGameplay, bool stopSFX)
{
    tutorial.OpenView();
    isTutorialActive = true;
    if (pauseGameplay) {
        // With time stopped the dialog could not animate away, and it covers the overlay.
        CloseNotification();
        Game().PauseTimeScale(/*pauseMusic=*/false, stopSFX);
    }
}

void UIController::TutorialClosed()
{
    isTutorialActive = false;
    // Time resumes whether or not `OpenTutorial` was asked to pause it.
    Game().ResumeTimeScale();
}

void UIController::CloseNormalTutorial()
{
    normalTutorial->CloseView();
    TutorialClosed();
}

void UIController::MoveObjectFrontTutorial(Node& element)
{
    SetLifted(element, true);
}

void UIController::ResetObjectRenderPosition(Node& element)
{
    SetLifted(element, false);
}

void UIController::FadeOn(bool fadeIn)
{
    // An earlier fade may have left both a tween and a waiting routine. A `FadeOut` still waiting
    // could switch `takesInput` off in the middle of a new fade-in.
    fading.Stop();
    tween::Kill(*fadeImage);
    fadeImage->GetNode().SetActive(true);
    fadeImage->takesInput = true;
    if (fadeIn) {
        tween::Fade(*fadeImage, 1, fadeInDuration).SetUnscaled();
    } else {
        fading = StartRoutine(FadeOut());
    }
}

Routine UIController::FadeOut()
{
    tween::Fade(*fadeImage, 0, fadeOutDuration).SetUnscaled();
    // Waits for the alpha rather than for a time, so a fade that starts below 0.2 frees the input
    // without waiting out `fadeOutDuration`. The node stays active afterwards, clear and without
    // input.
    co_await Until([this] { return fadeImage->color.a < kFadeBlockingAlpha; });
    fadeImage->takesInput = false;
}

void UIController::ShowSnapshotEffect(float duration)
{
    snapshotImage->GetNode().SetActive(true);
    // `duration` is captured by value because the second half starts after this call has returned.
    tween::Fade(*snapshotImage, 1, duration).SetUnscaled().OnComplete(this, [this, duration] {
        tween::Fade(*snapshotImage, 0, duration).SetUnscaled();
    });
}

void UIController::ShowRecordingView()
{
    recordingView->SetActive(true);
}

void UIController::HideRecordingView()
{
    recordingView->SetActive(false);
}

void UIController::ShowPanelFPSCounter()
{
    panelFPSCounter->SetActive(true);
}

Vec3 UIController::WorldToUISpace(const Canvas& parentCanvas, Vec3 worldPos) const
{
    // Goes to the screen through the main camera, then back into the world through the interface
    // camera. The depth is taken from the canvas, so that the point lies in its plane.
    const Vec2 point = CameraView::Interface().ScreenToWorld(Camera::MainView().WorldToScreen(worldPos));
    return {point, parentCanvas.GetNode().Position().z};
}

Vec3 UIController::GetUICameraPosition() const
{
    return CameraView::Interface().position;
}

} // namespace hk
