// The home screen's life, the hero on his pedestal, the gift's badge, and the ways out.
#include "game/meta/default_view.h"

#include "engine/animation/rig.h"
#include "engine/prelude.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/data/database.h"
#include "game/data/items_by_time.h"
#include "game/meta/menu.h"
#include "game/meta/upgrades/specials_behaviour.h"
#include "game/meta/upgrades/stats_behaviour.h"
#include "game/meta/upgrades/updates_behaviour.h"
#include "game/run/game_control.h"
#include "game/run/scene_names.h"
#include "game/screens/behaviours/button_beats.h"
#include "game/screens/localized_text.h"
#include "game/screens/notifications_view.h"
#include "game/screens/ui_controller.h"
#include "game/services/audio/sfx_manager.h"
#include "platform/platform.h"

namespace hk {
namespace {

// How long the loading panel stays up, even when the scene has loaded sooner.
constexpr float kLoadingSeconds = 1;
// Seconds between two looks at the gift's state while its badge is hidden.
constexpr float kGiftCheckInterval = 60;
// These two lengths go with the UI_Skin and UI_Upgrade clips, and set when the idle loop follows
// them. A clip of another length needs a new value here.
constexpr float kSkinClipLength = 1.133F;
constexpr float kUpgradeClipLength = 1.067F;

} // namespace

HK_COMPONENT(DefaultView);

void DefaultView::Describe(Fields& fields)
{
    BaseView::Describe(fields);
    HK_FIELDS(fields, PlayerText, specialText, idleLock, loadingText, playerToogle, specialToogle, notificationPlayer,
              notificationSpecials, dovrik, playerContainer, specialContainer, stats, specials, cardInformation,
              cargaPanel, tutorialPanel, upgradeTutorialPosition, addBoosterPosition, giftPosition, playPosition,
              speedPosition, moneyPosition, specialPosition, idlePosition, playButton, speedButton, giftButton,
              specialButton, moneyButton, idleGenerator, placeHolderGenerator, shine, notificationGift, giftBeat,
              placeHolderTournament, tournamentData, candiesCount, daysTournament, positionText, position,
              notificationTournament);
    HK_ACTIONS(fields, PlayGame, ShowPlayerView, ShowSpecialView, ActiveNotificationsPlayerSpecials, OpenParachute,
               OpenSkin, OpenPlatformView, OpenStoreLiteView, openGiftView, OpenTournament, HideNotificationTournament,
               UpgradeStat);
}

// Brings the screen up to date each time it is shown, since levels, gifts and tutorial steps may
// have changed in the meantime.
void DefaultView::OnEnable()
{
    EnableTournament();
    // The badge is hidden while this is true and shown once it is false. Hiding it also starts the
    // routine that waits for the change.
    if (ItemsByTime::isItemAvailable(ItemsByTime::kGiftVideo)) {
        HideNotificationGift();
    } else {
        ShowNotificationGift();
    }
    ReaderData();
    ChangeOrdeInLayer(*playButton, menu_order::kHome);
    // Both conditions are needed: with only the first map unlocked, the generator is left as it
    // was even if its tutorial is done. Nothing here hides it again.
    if (DataBase::IsTutorialDone(DataBase::Tutorials::CompleteIdleGenerator) && DataBase::GetMaxMapUnlocked() > 1) {
        idleGenerator->SetActive(true);
        placeHolderGenerator->SetActive(false);
    }
    UpdateNotificationSpecials();
    // A tutorial keeps the rating request away. Since CheckRateUs is skipped then, the flag isn't
    // cleared here and the request can still come at a later opening.
    if (!setTutorials()) {
        DisableTutorial();
        CheckRateUs();
    }
}

void DefaultView::OnStart()
{
    Localize({{PlayerText, "BU_Player"},
              {specialText, "BU_Specials"},
              {idleLock, "TE_IdleUnlock"},
              {loadingText, "TE_Loading"},
              {positionText, "TE_Ranking"}});
    UpdateNotificationStats();
    SetSkin();
    DefaultState(/*isDefault=*/true);
    ActiveNotificationsPlayerSpecials();
}

void DefaultView::ReaderData()
{
    upgradesInformation = CSVReader::GetUpdradeData();
}

void DefaultView::CheckRateUs()
{
    // Reads and clears the flag in one step, so one request opens one notification.
    if (!std::exchange(Game().activateRateUsNotification, false)) {
        return;
    }
    Ui().notifications->SelectTypeNotificacion("rateUs");
    Ui().openNotification();
    DataBase::SetDayRateUsWindowShown(WallClock().Now().DayOfYear());
}

// Asks about leaving instead of closing the screen. The kind of notification is selected before
// the notification is opened, as in CheckRateUs.
void DefaultView::BackButtonPressed()
{
    Ui().notifications->SelectTypeNotificacion("exit");
    Ui().openNotification();
}

void DefaultView::PlayGame()
{
    // Comes before the check below, so that whatever this press marks can already count there.
    MarkPlaySteps();
    if (!DataBase::IsTutorialDone(DataBase::GetLastMandatoryTutorial())) {
        // Leaves a note in the stored data that the player went into a run with mandatory steps
        // still open.
        DataBase::SetTutorialPendingFromGamePlay(true);
    }
    DisableTutorial();
    cargaPanel->SetActive(true);
    StartRoutine(GameLoadRoutine());
}

// Loads the run behind the loading panel and holds it back until the panel has had its time.
Routine DefaultView::GameLoadRoutine()
{
    const std::shared_ptr<SceneLoad> load = Scenes::Load(scenes::kRun);
    // Without this, a quick load would switch scenes before the second is over.
    load->allowActivation = false;
    co_await Seconds(kLoadingSeconds);
    // After the drawing, or the menu would show through for one frame.
    co_await EndOfFrame();
    cargaPanel->SetActive(false);
    load->allowActivation = true;
}

void DefaultView::OpenParachute(Button& btn)
{
    ButtonAnimation(btn);
    Ui().OpenParachutesView();
}

void DefaultView::OpenSkin(Button& btn)
{
    ButtonAnimation(btn);
    Ui().OpenSkinsView();
}

void DefaultView::OpenPlatformView(Button& btn)
{
    ButtonAnimation(btn);
    Ui().OpenPlatformView();
}

void DefaultView::OpenStoreLiteView(Button& btn)
{
    ButtonAnimation(btn);
    Ui().OpenStoreView();
}

// Takes the badge down directly and not through HideNotificationGift, so no new wait starts here.
// A due gift lesson counts as done as soon as the button is pressed, and the button returns to the
// home screen's order.
void DefaultView::openGiftView(Button& btn)
{
    SetGiftBadge(false);
    if (IsGiftLessonDue()) {
        DataBase::SetTutorialDone(DataBase::Tutorials::GiftDunekind);
        ChangeOrdeInLayer(*giftButton, menu_order::kHome);
    }
    ButtonAnimation(btn);
    Ui().OpenGiftView();
}

void DefaultView::OpenTournament()
{
    Ui().OpenTournament();
}

// Keeps the badge and the button's beat together, so that neither is left on alone.
void DefaultView::SetGiftBadge(bool shown)
{
    notificationGift->SetActive(shown);
    giftBeat->SetEnabled(shown);
}

void DefaultView::ShowNotificationGift()
{
    SetGiftBadge(true);
}

void DefaultView::HideNotificationGift()
{
    SetGiftBadge(false);
    // Stops an earlier wait first, or repeated calls would leave several routines running side by
    // side.
    giftCheck.Stop();
    giftCheck = StartRoutine(CheckNotificationGift());
}

// Waits before each look, so the badge comes up to a minute after the gift's state changes. It
// shows the badge once and then ends; the next HideNotificationGift starts it again.
Routine DefaultView::CheckNotificationGift()
{
    do {
        co_await Seconds(kGiftCheckInterval);
    } while (ItemsByTime::isItemAvailable(ItemsByTime::kGiftVideo));
    ShowNotificationGift();
}

void DefaultView::SetSkin()
{
    dovrik->SetSkin(DataBase::GetSelectedCharacterSkin());
}

// With false nothing happens: the hero keeps his skin, and neither the clip nor the sound plays.
void DefaultView::UpdateSkin(bool isUpdate)
{
    if (isUpdate) {
        UpdateSkinDovrik();
        Sfx().changeClothesEvent.Post(GetNode());
    }
}

void DefaultView::UpdateSkinDovrik()
{
    // The skin changes before the clip starts, so the hero already wears it during the animation.
    SetSkin();
    dovrik->Play("UI_Skin", /*loop=*/false);
    dovrik->Queue("UI_Idle", /*loop=*/true, kSkinClipLength);
}

void DefaultView::UpgradeStat()
{
    dovrik->Play("UI_Upgrade", /*loop=*/false);
    // UI_Upgrade doesn't loop, so the idle loop is queued to take over when it ends.
    dovrik->Queue("UI_Idle", /*loop=*/true, kUpgradeClipLength);
}

} // namespace hk
