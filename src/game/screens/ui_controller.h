#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <string_view>

namespace hk {

class BaseView;
class Canvas;
class DailyrewardView;
class DefaultView;
class DunekindView;
class GameOverView;
class GameView;
class GiftView;
class HeaderBehaviour;
class IdleGEneratorView;
class Image;
class LaunchView;
class NotificationsView;
class PauseView;
class ReviveView;
class SettingsViewUI;
class SpecialTutorial;
class tutorialInGame;

/// Switches between a scene's views. It keeps the current one and the chain back from it, routes the back key, knows
/// whether a tutorial overlay is open, and runs the full-screen fade and flash.
///
/// Views stack: opening one never closes the one below.
class UIController : public Component {
public:
    // The run's views.
    Ref<LaunchView> launchView;
    Ref<GameView> gameView;
    Ref<PauseView> pauseView;
    Ref<BaseView> settingsView;
    Ref<GameOverView> gameOverView;
    Ref<ReviveView> reviveView;
    Ref<SpecialTutorial> specialTutorial;
    /// The developer panel.
    Ref<Node> resetView;

    // The menu's views.
    Ref<BaseView> parachuteView;
    Ref<BaseView> skinsView;
    Ref<BaseView> platformView;
    Ref<BaseView> boosterView;
    Ref<hk::SettingsViewUI> SettingsViewUI;
    Ref<BaseView> storeView;
    Ref<hk::DefaultView> DefaultView;
    Ref<HeaderBehaviour> headerBar;
    Ref<GiftView> giftView;
    Ref<IdleGEneratorView> idleGeneratorView;
    Ref<BaseView> noticeView;
    Ref<BaseView> tournamentView;
    Ref<DailyrewardView> dailyView;

    // The views of both.
    Ref<DunekindView> giftSuricata;
    Ref<BaseView> tiketView;
    Ref<NotificationsView> notifications;
    Ref<tutorialInGame> normalTutorial;

    float fadeInDuration = 1;
    float fadeOutDuration = 1;
    /// The revive is offered once a run at most.
    bool isReviveViewShown = false;

    /// Opens the scene's first view.
    void Init();
    /// Switches to a view, which will go back to the current one. The message dialog makes way for it.
    void OpenView(BaseView& view);
    void OpenLastView();
    void BackButtonPressed();
    /// The view switched to last, even if it has closed itself since; null at first.
    BaseView* GetCurrentView() const;

    void openNotification();
    /// Opens the message dialog on its no-connection panel.
    void ShowNoConnection();
    /// Opens the message dialog on its panel for a picture that could not be shared.
    void ShowShareFailed();
    /// Opens the message dialog on its panel for a web page that could not be opened.
    void ShowPageFailed();
    /// Takes the message dialog away, if it is open.
    void CloseNotification();

    void OpenNotice();
    void OpenParachutesView();
    void OpenSkinsView();
    void OpenPlatformView();
    /// Offline, the message dialog opens instead.
    void OpenStoreView();
    void OpenDefaultView();
    void OpenBoosterView();
    void OpenSettingsView();
    void statusHeader();
    void OpenGiftView();
    void OpenGiftDunekind(bool inGame);
    void OpenIdleGeneratorView();
    void openTicket();
    void OpenTournament();
    void OpenDaily();

    /// Shows an overlay without making it the current view. The back key and pausing wait until `TutorialClosed`.
    void OpenTutorial(BaseView& tutorial, bool pauseGameplay, bool stopSFX);
    /// Resumes time. Closing the overlay itself is up to the caller.
    void TutorialClosed();
    /// Closes the shared overlay, then `TutorialClosed`.
    void CloseNormalTutorial();
    bool IsTutorialActivated() const { return isTutorialActive; }
    /// Lifts a node that has a canvas of its own above the overlay.
    void MoveObjectFrontTutorial(Node& element);
    void ResetObjectRenderPosition(Node& element);

    /// To opaque, or else to clear.
    void FadeOn(bool fadeIn);
    /// A white flash that takes `duration` to come and as long to go.
    void ShowSnapshotEffect(float duration);
    void ShowRecordingView();
    void HideRecordingView();
    void ShowPanelFPSCounter();

    /// The point of the canvas that covers a point of the world on screen.
    Vec3 WorldToUISpace(const Canvas& parentCanvas, Vec3 worldPos) const;
    Vec3 GetUICameraPosition() const;

    void Describe(Fields& fields) override;

private:
    void OpenGlobalView(BaseView& view, bool setLastView);
    void OpenReportedWindow(const Ref<BaseView>& view, std::string_view analyticsName);
    Routine FadeOut();

    Ref<Node> recordingView;
    Ref<Image> fadeImage;
    Ref<Image> snapshotImage;
    Ref<Node> panelFPSCounter;
    RoutineHandle fading;
    Ref<BaseView> currentView;
    bool isTutorialActive = false;
};

} // namespace hk
