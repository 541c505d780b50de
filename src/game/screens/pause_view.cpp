/*
 * Runs the pause menu and the ways out of a run. Restarting and going to the upgrades both pass
 * through `PrepareToLeave`, which stores the destination in `loadUpgradeScene`.
 * `ContinueLoadingScene` then loads it, at once or, when an interstitial is shown, after the ad
 * manager's call. The remaining buttons resume the run or open something else.
 */
#include "game/screens/pause_view.h"

#include "engine/prelude.h"
#include "engine/ui/text.h"
#include "game/data/database.h"
#include "game/run/game_control.h"
#include "game/run/level_manager.h"
#include "game/screens/launch_view.h"
#include "game/screens/localized_text.h"
#include "game/screens/online.h"
#include "game/screens/ui_controller.h"
#include "game/services/audio/sfx_manager.h"

namespace hk {
namespace {
constexpr int kTapsToDeveloperPanel = 20;
}

HK_COMPONENT(PauseView);

void PauseView::Describe(Fields& fields)
{
    BaseView::Describe(fields);
    HK_FIELDS(fields, continueButton, disableHomeButton, achievementsButton);
    HK_ACTIONS(fields, ClosePauseView, ResetGame, OpenUpgradesView, OpenSettingsView, goToAchievements,
               OpenDevelopersView);
}

void PauseView::OnStart()
{
    if (DataBase::IsTutorialPendingFromGameplay()) {
        // The node doubles as a flag: while it is active, `OpenUpgradesView` does nothing and
        // `ResetGame` skips the ad.
        disableHomeButton->SetActive(true);
    }
}

void PauseView::OpenView()
{
    Sfx().windowCloseEvent.Post(GetNode());
    // The twenty taps have to fall within one opening of the menu.
    tapsCounter = 0;
    Localizacion();
    if (!Game().allowDataCollection) {
        achievementsButton->SetActive(false);
    }
    BaseView::OpenView();
}

void PauseView::Localizacion()
{
    continueButton->text = InGameText("IG_BU_Continue");
}

void PauseView::BackButtonPressed()
{
    // The boosters have been given back by now: the run must not go on behind the fade.
    if (!Game().isLoadingScene) {
        Game().UnpauseGame();
    }
}

void PauseView::ClosePauseView()
{
    Game().UnpauseGame();
    Sfx().buttonEvent.Post(GetNode());
}

void PauseView::ResetGame()
{
    PrepareToLeave(/*toMenu=*/false);
    if (disableHomeButton->IsActiveSelf()) {
        ContinueLoadingScene();
    } else {
        CallInterstitial();
    }
}

void PauseView::OpenUpgradesView()
{
    if (!disableHomeButton->IsActiveSelf()) {
        PrepareToLeave(/*toMenu=*/true);
        CallInterstitial();
    }
}

void PauseView::PrepareToLeave(bool toMenu)
{
    // Gives boosters back while the launch screen is still active; after that they stay spent.
    Ui().launchView->ResetBoostersAmount();
    Level().isRunLeft = true;
    Sfx().buttonEvent.Post(GetNode());
    // Must be set before the ad is tried, since `ContinueLoadingScene` reads it and the ad manager
    // may be the one to call that.
    loadUpgradeScene = toMenu;
}

void PauseView::CallInterstitial()
{
    // Counts this run first, so that it can open the lock for the ad tried right after.
    AdvanceInterstitialLock(0);
    if (!TryShowInterstitial(AdManager::videoPlacement::Interstitial_To_UI, GetNode())) {
        ContinueLoadingScene();
    }
}

void PauseView::ContinueLoadingScene()
{
    if (loadUpgradeScene) {
        Game().LoadUpgradesScene();
    } else {
        Game().RestartGame();
    }
}

void PauseView::OpenSettingsView()
{
    Ui().OpenView(*Ui().settingsView);
}

void PauseView::goToAchievements()
{
    if (!TryShowAchievements("pauseview")) {
        BackButtonPressed();
        Ui().ShowNoConnection();
    }
}

void PauseView::OpenDevelopersView()
{
    if (++tapsCounter == kTapsToDeveloperPanel) {
        tapsCounter = 0;
        Game().OpenResetViewAndPauseGame();
    }
}

} // namespace hk
