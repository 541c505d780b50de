/*
 * Shows one of six message panels in a shared window and carries out the player's answer.
 * `SelectTypeNotificacion` switches a panel on and remembers it in `selectedPanel`, and `OpenView`
 * switches it on again in case a late close has hidden it. Four of the answers just dismiss the
 * dialog, while `RateUS` and `Exit` can also act outside it. Disabling the view hides the panels,
 * so the next selection starts from an empty window.
 */
#include "game/screens/notifications_view.h"

#include "engine/engine.h"
#include "engine/prelude.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/database.h"
#include "game/run/game_control.h"
#include "game/screens/localized_text.h"
#include "game/screens/online.h"
#include "game/screens/ui_controller.h"
#include "game/services/device/share_controller.h"

namespace hk {

HK_COMPONENT(NotificationsView);

void NotificationsView::Describe(Fields& fields)
{
    BaseView::Describe(fields);
    HK_FIELDS(fields, noConnectionView, expireCuponView, rateUsview, exitView, noconnectionText, acceptButton,
              expireCuponText, acceptButtonExpire, rateUsTitle, rateUsDescription, yesText, notText, exitTitle,
              exitDescription, yesExit, noExit, shareFailedView, shareFailedText, acceptButtonShareFailed,
              pageFailedView, pageFailedText, acceptButtonPageFailed, window, panelWindow, closeButton);
    HK_ACTIONS(fields, NoConnection, ExpireCupon, ShareFailed, PageFailed, RateUS, Exit);
}

void NotificationsView::OnEnable()
{
    WindowAnimation(*window, *closeButton, *panelWindow);
}

void NotificationsView::OnStart()
{
    Localization();
}

void NotificationsView::OnDisable()
{
    ResteView();
}

void NotificationsView::Localization()
{
    Localize({{noconnectionText, "TE_Noconnection"},
              {acceptButton, "Te_BU_Accept"},
              {expireCuponText, "TE_ExpiretCupon"},
              {acceptButtonExpire, "Te_BU_Accept"},
              {shareFailedText, "TE_ShareFailed"},
              {acceptButtonShareFailed, "Te_BU_Accept"},
              {pageFailedText, "TE_PageFailed"},
              {acceptButtonPageFailed, "Te_BU_Accept"},
              {rateUsTitle, "BU_Rate"},
              {rateUsDescription, "TE_DE_RateUs"},
              {yesText, "TE_Yes"},
              {notText, "TE_No"},
              {exitTitle, "TE_TI_Exit"},
              {exitDescription, "TE_DE_Exit"},
              {yesExit, "TE_Yes"},
              {noExit, "TE_No"}});
    // Has to follow `Localize`, which replaces the texts. For the same reason a second call does
    // not pile up a second mark.
    yesText->text += "!";
    noExit->text += "!";
}

// Names must match exactly, down to the double p of "expireCupponView", since an unknown one shows
// the no-connection message. A panel selected earlier is not hidden here; `ResteView` does that.
void NotificationsView::SelectTypeNotificacion(std::string_view nameType)
{
    if (nameType == "expireCupponView") {
        selectedPanel = expireCuponView;
    } else if (nameType == "rateUs") {
        selectedPanel = rateUsview;
    } else if (nameType == "exit") {
        selectedPanel = exitView;
    } else if (nameType == "shareFailed") {
        selectedPanel = shareFailedView;
    } else if (nameType == "pageFailed") {
        selectedPanel = pageFailedView;
    } else {
        selectedPanel = noConnectionView;
    }
    selectedPanel->SetActive(true);
}

// Leaves `selectedPanel` as it is, so `OpenView` can still bring that panel back. A panel that is
// not set is skipped.
void NotificationsView::ResteView()
{
    for (const Ref<Node>& panel :
         {noConnectionView, expireCuponView, rateUsview, exitView, shareFailedView, pageFailedView}) {
        if (panel) {
            panel->SetActive(false);
        }
    }
}

void NotificationsView::OpenView()
{
    BaseView::OpenView();
    // A close that ended after the selection has hidden it again.
    if (selectedPanel) {
        selectedPanel->SetActive(true);
    }
}

void NotificationsView::WindowAnimation(Node& body, Node& /*button*/, Image& panel)
{
    ScaleWindowIn(body, panel);
}

void NotificationsView::CloseView()
{
    CloseAnimationView(*window, *panelWindow, /*noHaveMoney=*/false);
}

void NotificationsView::Dismiss()
{
    // Without this the panel would stay up until `OnDisable` hides it.
    ResteView();
    BackButtonPressed();
}

void NotificationsView::NoConnection()
{
    Dismiss();
}

void NotificationsView::ExpireCupon()
{
    Dismiss();
}

void NotificationsView::ShareFailed()
{
    Dismiss();
}

void NotificationsView::PageFailed()
{
    Dismiss();
}

void NotificationsView::Exit(bool yes)
{
    if (yes) {
        log::Note("Salir");
        Engine::Current().RequestQuit();
    } else {
        BackButtonPressed();
    }
}

void NotificationsView::RateUS(bool isOk)
{
    if (!isOk) {
        Dismiss();
        return;
    }
    // The question is closed before the checks, so that a failure message can follow it. That
    // close may end after the message has been selected, which is the case `OpenView` makes up
    // for.
    BackButtonPressed();
    if (CanReachServices()) {
        // Sent before the store page is tried, so it does not tell whether the page opened.
        Game().GA_comment(DataBase::GetMaxDistance(), DataBase::GetGamesPlayed());
        // Only a store page that opened counts as rated: otherwise the player is asked again another day.
        if (ShareController::Rate()) {
            DataBase::SetRateUsDone();
        } else {
            Ui().ShowPageFailed();
        }
    } else {
        Ui().ShowNoConnection();
    }
}

} // namespace hk
