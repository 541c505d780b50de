// The named ways into the windows, and what analytics hears of them.
#include "engine/core/log.h"
#include "game/data/database.h"
#include "game/meta/daily/dailyreward_view.h"
#include "game/meta/default_view.h"
#include "game/meta/gifts/gift_view.h"
#include "game/meta/header_behaviour.h"
#include "game/meta/idle/idle_generator_view.h"
#include "game/meta/settings/settings_view_ui.h"
#include "game/run/game_control.h"
#include "game/screens/dunekind_view.h"
#include "game/screens/notifications_view.h"
#include "game/screens/online.h"
#include "game/screens/ui_controller.h"

namespace hk {

// Reports every call, even for a view that is already open. It goes straight to `OpenGlobalView`,
// so it neither closes the message dialog nor slips a run's view under the pause screen as
// `OpenView` does.
void UIController::OpenReportedWindow(const Ref<BaseView>& view, std::string_view analyticsName)
{
    Game().GA_openWindow(std::string(analyticsName), DataBase::GetMaxDistance(), DataBase::GetGamesPlayed());
    OpenGlobalView(*view, /*setLastView=*/true);
}

void UIController::openNotification()
{
    // The dialog is linked to the view it covers, which `CloseNotification` makes current again.
    OpenGlobalView(*notifications, /*setLastView=*/true);
}

void UIController::ShowNoConnection()
{
    // The panel is chosen first, since `openNotification` takes no argument to choose one.
    notifications->SelectTypeNotificacion("noConnection");
    openNotification();
}

void UIController::ShowShareFailed()
{
    notifications->SelectTypeNotificacion("shareFailed");
    openNotification();
}

void UIController::ShowPageFailed()
{
    notifications->SelectTypeNotificacion("pageFailed");
    openNotification();
}

void UIController::OpenStoreView()
{
    // An offline attempt is not reported as a store window.
    if (IsOnline()) {
        OpenReportedWindow(storeView, "storeLite_View");
    } else {
        log::Note("No tiene internet");
        ShowNoConnection();
    }
}

// Opens the same view as `OpenSettingsView`, but without a report.
void UIController::statusHeader()
{
    OpenGlobalView(*SettingsViewUI, /*setLastView=*/true);
}

void UIController::OpenGiftDunekind(bool inGame)
{
    // Set before the view opens, so that its opening can already read it.
    giftSuricata->isInGame = inGame;
    OpenReportedWindow(giftSuricata, "dunekind_View");
}

void UIController::OpenDefaultView()
{
    // `Init` opens the same view without this call and without a report.
    headerBar->ActiveDefaultHeader();
    OpenReportedWindow(DefaultView, "default_View");
}

void UIController::OpenNotice()
{
    // The names go to analytics letter for letter and follow no single style: this one has a
    // capital, `skin_View` has none. Changing one would report its window under a new name.
    OpenReportedWindow(noticeView, "Notice_View");
}

void UIController::OpenParachutesView()
{
    OpenReportedWindow(parachuteView, "parachute_View");
}

void UIController::OpenSkinsView()
{
    OpenReportedWindow(skinsView, "skin_View");
}

void UIController::OpenPlatformView()
{
    OpenReportedWindow(platformView, "platform_View");
}

void UIController::OpenBoosterView()
{
    OpenReportedWindow(boosterView, "booster_View");
}

void UIController::OpenSettingsView()
{
    OpenReportedWindow(SettingsViewUI, "settings_View");
}

void UIController::OpenGiftView()
{
    OpenReportedWindow(giftView, "gift_View");
}

void UIController::OpenIdleGeneratorView()
{
    OpenReportedWindow(idleGeneratorView, "idleGenerator_View");
}

void UIController::openTicket()
{
    OpenReportedWindow(tiketView, "Ticket_View");
}

void UIController::OpenTournament()
{
    OpenReportedWindow(tournamentView, "Tournament_View");
}

void UIController::OpenDaily()
{
    OpenReportedWindow(dailyView, "Daily_View");
}

} // namespace hk
