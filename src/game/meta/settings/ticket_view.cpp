/*
 * Fills the raffle card once from the device and the profile, animates it while it is shown, and
 * shares it as a picture or opens the raffle's page. `OnEnable` starts what `OnDisable` resets, so
 * each showing begins from hidden parts and dark lights. `Share` and `openInfo` hand their
 * coroutines to `HandOver`; when one of these fails, the ticket is closed completely before a
 * dialog appears. Outside the upgrades scene, going back sets `openGameOverView`, and `OnDisable`
 * then opens the results screen.
 */
#include "game/meta/settings/ticket_view.h"

#include "engine/core/parse.h"
#include "engine/engine.h"
#include "engine/prelude.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/database.h"
#include "game/data/text_format.h"
#include "game/run/game_control.h"
#include "game/screens/game_over_view.h"
#include "game/screens/online.h"
#include "game/screens/ui_controller.h"
#include "game/services/device/hand_over.h"
#include "game/services/device/share_controller.h"
#include "platform/platform.h"

namespace hk {

HK_COMPONENT(TicketView);

void TicketView::Describe(Fields& fields)
{
    BaseView::Describe(fields);
    HK_FIELDS(fields, region, dateStart, dateEnd, timeSession, gameSesions, gameComplete, idUser, titleCongrats,
              panelWindow, shine, shine2, window, buttondownload, buttonlater);
    HK_ACTIONS(fields, Share, openInfo);
}

void TicketView::setData()
{
    constexpr float kMinutesInAnHour = 60;
    region->text = ToUpperAscii(Device().Region());
    dateStart->text = DataBase::QuestStartedText();
    dateEnd->text = DataBase::QuestFinishText();
    // Minutes become hours, rounded up: 61 minutes give 2 hrs, and exactly 60 give 1. Dividing by
    // a float constant keeps the fraction that the rounding needs.
    timeSession->text = GroupedNumber(CeilToInt(GameControl::MinutesPlayed() / kMinutesInAnHour)) + " hrs";
    gameSesions->text = GroupedNumber(DataBase::GetGamesPlayed());
    gameComplete->text = fmt::format("{} %", DataBase::overalProgress());
    idUser->text = fmt::format("{} aln {} r {} d {} s {}", Device().UniqueId(), DataBase::GetAlienCoins(),
                               DataBase::GetBoost(DataBase::booster::raquetBoost),
                               DataBase::GetBoost(DataBase::booster::cameraBoost),
                               DataBase::GetBoost(DataBase::booster::smashBoost));
}

void TicketView::OnEnable()
{
    for (Node* part : {&titleCongrats->GetNode(), buttondownload.Get()}) {
        // These parts grow from the scale of 0 that `OnDisable` leaves behind.
        tween::Scale(*part, 1, 0.3F).SetDelay(0.2F);
    }
    StartRoutine(Shine());
    WindowAnimation(*window, *buttonlater, *panelWindow);
}

void TicketView::OnDisable()
{
    for (Node* part : {&titleCongrats->GetNode(), buttondownload.Get(), buttonlater.Get()}) {
        // Each tween is killed before its value is reset; one still running would overwrite the 0
        // on its next step. The lights below follow the same order.
        tween::Kill(*part);
        part->SetLocalScale(0);
    }
    for (const Ref<Image>& light : {shine, shine2}) {
        tween::Kill(*light);
        light->color.a = 0;
    }
    // The results screen waits for this moment so that it comes up once the ticket has gone. A UI
    // that is no longer live is left alone.
    if (openGameOverView && Ui().IsLive()) {
        Ui().OpenView(*Ui().gameOverView);
    }
}

Routine TicketView::Shine()
{
    while (true) {
        tween::Fade(*shine, 0.6F, 0.3F);
        tween::Fade(*shine, 1, 0.5F).SetDelay(0.3F);
        tween::Fade(*shine2, 0.8F, 0.5F);
        tween::Fade(*shine2, 1, 0.8F).SetDelay(0.5F);
        // The wait matches the longer of the two lights: `shine2` takes 0.5 and then 0.8 seconds,
        // while `shine` is done after 0.8. A shorter wait would start new fades over running ones.
        co_await Seconds(1.3F);
    }
}

void TicketView::CloseView()
{
    CloseAnimationView(*window, *panelWindow, /*noHaveMoney=*/false);
}

void TicketView::BackButtonPressed()
{
    if (Game().typeScene == GameControl::TypeScene::Upgrades) {
        BaseView::BackButtonPressed();
    } else {
        // The flag must be set before the closing starts, because `OnDisable` reads it at the end.
        openGameOverView = true;
        CloseView();
    }
}

void TicketView::Share()
{
    HandOver(*this, ShareCoroutine());
}

Routine TicketView::ShareCoroutine()
{
    // Waiting for the end of the frame lets the capture read a fully drawn picture.
    co_await EndOfFrame();
    // The card with its title's ribbon, which stands out above its top edge.
    Rect card = window->WorldMatrix().Enclose(window->LocalRect());
    if (const Node* ribbon = window->FindChild("Ribbon")) {
        const Rect heading = ribbon->WorldMatrix().Enclose(ribbon->LocalRect());
        // The smallest box around both: a card from (0, 0) to (10, 6) and a ribbon from (2, 5) to
        // (8, 7) give (0, 0) to (10, 7). Without a ribbon the card's own box is used.
        card = {glm::min(card.min, heading.min), glm::max(card.max, heading.max)};
    }
    const CameraView view = CameraView::Interface();
    // `Capture` is given display pixels, so the box's two corners are taken from world to screen
    // through the interface's camera.
    const Rect pixels{view.WorldToScreen(Vec3(card.min, 0)), view.WorldToScreen(Vec3(card.max, 0))};
    auto picture = std::make_shared<Bitmap>(Engine::Current().GetDisplay().Capture(pixels));
    // The share reports its outcome through this pointer. The variable lives in the coroutine's
    // frame, so it stays valid across the wait.
    bool shared = false;
    co_await ShareController::TakeSSAndShare("Hollowkite raffle ticket", Device().UniqueId(), /*includeURLStore=*/false,
                                             std::move(picture), /*isOverrideImageFromResourcesFolder=*/false, &shared);
    // The ticket goes after either outcome, and only now, since the picture was taken from the
    // card on screen.
    BackButtonPressed();
    if (!shared) {
        // As for the information page: gone at once, so that the dialog comes over what the ticket leads back to.
        FinishClose();
        Ui().ShowShareFailed();
    }
}

void TicketView::openInfo()
{
    HandOver(*this, OpenInfoCoroutine());
}

Routine TicketView::OpenInfoCoroutine()
{
    // Kept so that the dialog below matches the cause: a page that failed to open, or no
    // connection. When the page does open, the ticket stays where it is.
    const bool online = CanReachServices();
    if (online && Device().OpenWebPage(WebPage::Raffle)) {
        co_return;
    }
    // Gone at once, so that the results screen of a run comes back under the dialog and not over it.
    BackButtonPressed();
    FinishClose();
    if (online) {
        Ui().ShowPageFailed();
    } else {
        Ui().ShowNoConnection();
    }
}

} // namespace hk
