/*
 * Runs the gift window: a video card with a timed wait, a card bought with alien coins, and a free
 * gift that the tutorial offers on the video card. Enabling starts the tutorial if it is due,
 * reads the stored wait and deals the cards; disabling folds them away for the next opening.
 * Bought and free gifts leave through LeaveForGift. The opening check and the countdown both go
 * through SetVideoReady, which keeps the video's controls in step with each other.
 */
#include "game/meta/gifts/gift_view.h"

#include "engine/prelude.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/database.h"
#include "game/data/items_by_time.h"
#include "game/data/text_format.h"
#include "game/meta/default_view.h"
#include "game/meta/header_behaviour.h"
#include "game/meta/menu.h"
#include "game/run/game_control.h"
#include "game/screens/behaviours/button_beats.h"
#include "game/screens/dunekind_view.h"
#include "game/screens/localized_text.h"
#include "game/screens/online.h"
#include "game/screens/ui_controller.h"
#include "game/screens/ui_tweens.h"
#include "platform/platform.h"

namespace hk {
namespace {

using Tutorials = DataBase::Tutorials;

constexpr float kPopTime = 0.1F;
constexpr float kFirstCardDelay = 0.25F;
constexpr float kSecondCardDelay = 0.35F;

// The button widens only once its card has reached full size.
void DealCard(Node& card, Node& button, float delay)
{
    tween::Scale(card, 1, kPopTime).SetDelay(delay).OnComplete(&button, [&button] {
        tween::ScaleX(button, 1, kPopTime);
    });
}

} // namespace

HK_COMPONENT(GiftView);

void GiftView::Describe(Fields& fields)
{
    BaseView::Describe(fields);
    HK_FIELDS(fields, titleGift, nameCard1, descriptionCard1, nameCard2, descriptionCard2, watchVideo, freetext,
              priceDunekindGift, timeToWait, videoCard, cardVideo, videoButton, buyCard, buyButton, timer, videoIcon,
              disableButton, buttonVideo, videoBeat, window, closeButton, panelWindow, freeDunekind, panelTutorial,
              handPosition, priceDunekind, totalMinutes);
    HK_ACTIONS(fields, OpenGiftVideo, OpenVideoBuy, OpenFreeSuricata);
}

void GiftView::OnEnable()
{
    videoBeat->SetEnabled(false);
    // Must come before animationCards, which picks the button to deal by whether freeDunekind is
    // active.
    if (Game().allowDataCollection && IsStepDue(Tutorials::GiftDunekind, Tutorials::FreeDunekind)) {
        ActivateTutorial();
    }
    WindowAnimation(*window, *closeButton, *panelWindow);
    // Only looks at the wait: opening the window must not start one.
    ActiveTimeforWait(/*isOnlyCheck=*/true);
    animationCards();
}

void GiftView::OnStart()
{
    LocalizationText();
    getInformation();
}

void GiftView::LocalizationText()
{
    Localize({{titleGift, "TI_Gift"},
              {nameCard1, "TE_NameGiftSimple"},
              {descriptionCard1, "TE_DE_NameGiftSimple"},
              {nameCard2, "TE_NameGiftGold"},
              {descriptionCard2, "TE_DE_NameGiftGold"},
              {watchVideo, "BU_WatchVideo"},
              {freetext, "BU_Free"}});
}

void GiftView::getInformation()
{
    priceDunekindGift->text = GroupedNumber(priceDunekind, kPriceDigits);
}

void GiftView::ActivateTutorial()
{
    panelTutorial->SetActive(true);
    PointHandAt(*handPosition, DataBase::handPostion::topRight);
    freeDunekind->SetActive(true);
    SetMenuOrder(*cardVideo, menu_order::kRaised);
}

void GiftView::animationCards()
{
    const bool offersVideo = Game().allowDataCollection;
    cardVideo->SetActive(offersVideo);
    if (offersVideo) {
        DealCard(*videoCard, freeDunekind->IsActiveSelf() ? *freeDunekind : *videoButton, kFirstCardDelay);
    }
    // When it is the only card, it takes the earlier delay instead of waiting for a card that is
    // not shown.
    DealCard(*buyCard, *buyButton, offersVideo ? kSecondCardDelay : kFirstCardDelay);
}

void GiftView::OpenGiftVideo(Button& btn)
{
    ButtonAnimation(btn);
    if (!CanShowVideo()) {
        BackButtonPressed();
        Ui().ShowNoConnection();
        return;
    }
    Game()._adManager->ShowVideoAd(AdManager::videoPlacement::dunekind, nullptr);
    SetVideoReady(false);
    // With no wait stored, this call registers a new one and starts its countdown.
    ActiveTimeforWait(/*isOnlyCheck=*/false);
    // Keeps CloseView from bringing the home screen's badge back.
    isclaimGiftVideo = true;
    Home().HideNotificationGift();
}

void GiftView::OpenVideoBuy(Button& btn)
{
    ButtonAnimation(btn);
    // A balance equal to the price is enough. With less, nothing is spent and the store opens
    // instead.
    if (DataBase::GetAlienCoins() < priceDunekind) {
        BackButtonPressed();
        Ui().OpenStoreView();
        return;
    }
    DataBase::SpendAlienCoins(priceDunekind);
    DataBase::SetBuyDunekind(WallClock().Ticks());
    TopBar().UpdateBoosterData();
    OpenSuricata(/*isVideoSuricata=*/false, "DUNEKIND_PREMIUM");
}

// Bypasses OpenSuricata, so no GA_reward call is made, and passes on a gift that is neither video
// nor golden. It also undoes the raise that ActivateTutorial gave the video card.
void GiftView::OpenFreeSuricata(Button& btn)
{
    DataBase::SetTutorialDone(Tutorials::FreeDunekind);
    SetMenuOrder(*cardVideo, menu_order::kWindowCard);
    Home().DisableTutorial();
    Ui().CloseNormalTutorial();
    ButtonAnimation(btn);
    LeaveForGift(/*isVideoSuricata=*/false, /*isGolden=*/false);
}

void GiftView::OpenSuricata(bool isVideoSuricata, const std::string& itemName)
{
    Game().GA_reward(itemName, DataBase::GetMaxDistance(), DataBase::GetGamesPlayed(), /*isFree=*/isVideoSuricata);
    LeaveForGift(isVideoSuricata, /*isGolden=*/!isVideoSuricata);
}

// The kind is set before the gift opens, because giftCards draws its rewards as soon as it is
// enabled.
void GiftView::LeaveForGift(bool isVideoSuricata, bool isGolden)
{
    Ui().giftSuricata->typeOfGift(isVideoSuricata);
    Ui().giftSuricata->isGolden = isGolden;
    BackButtonPressed();
    Ui().OpenGiftDunekind(/*inGame=*/false);
}

void GiftView::ActiveTimeforWait(bool isOnlyCheck)
{
    // A true result is taken here to mean that a wait is still running, and its remaining time is
    // then read.
    if (ItemsByTime::isItemAvailable(ItemsByTime::kGiftVideo)) {
        isclaimGiftVideo = true;
        idleTimer(ItemsByTime::getRamainingTimeForItem(ItemsByTime::kGiftVideo));
    } else if (isOnlyCheck) {
        SetVideoReady(true);
    } else {
        // A totalMinutes of 30 would register 1800 seconds.
        const int secondsActive = totalMinutes * 60;
        ItemsByTime::registerTimeForItem(ItemsByTime::kGiftVideo, secondsActive);
        idleTimer(secondsActive);
    }
}

void GiftView::idleTimer(int seconds)
{
    // The previous countdown is stopped first, since two at once would write the same text and
    // switch the same controls.
    countdown.Stop();
    countdown = StartRoutine(GifTimer(seconds));
}

Routine GiftView::GifTimer(int timeInSeconds)
{
    // Starts one second below the given time: 3725 shows 01 : 02 : 04 at once. A time of 1 or less
    // makes the video ready without any waiting.
    for (int countSeconds = timeInSeconds - 1;; --countSeconds) {
        const Countdown left(countSeconds);
        timeToWait->text =
            fmt::format("{} : {} : {}", TwoDigits(left.hours), TwoDigits(left.minutes), TwoDigits(left.seconds));
        SetVideoReady(countSeconds <= 0);
        if (countSeconds <= 0) {
            co_return;
        }
        co_await Seconds(1);
    }
}

void GiftView::SetVideoReady(bool isReady)
{
    buttonVideo->interactable = isReady;
    disableButton->SetActive(!isReady);
    timer->SetActive(!isReady);
    videoIcon->SetActive(isReady);
    videoBeat->SetEnabled(isReady);
}

// The badge returns only if no video was started here and no running wait was found.
void GiftView::CloseView()
{
    if (!isclaimGiftVideo) {
        Home().ShowNotificationGift();
    }
    CloseAnimationView(*window, *panelWindow, /*noHaveMoney=*/false);
}

void GiftView::OnDisable()
{
    if (!window) {
        return; // The scene is unloading.
    }
    panelTutorial->SetActive(false);
    // Switched off so that the next opening deals videoButton, unless the tutorial is due again.
    freeDunekind->SetActive(false);
    HideAtOnce(*closeButton);
    restCards();
}

void GiftView::restCards()
{
    HideAtOnce(*videoCard);
    HideAtOnce(*buyCard);
    for (const Ref<Node>& button : {videoButton, buyButton}) {
        tween::Kill(*button);
        // Only X is folded, to match the ScaleX in DealCard. The tween is stopped first so that it
        // cannot widen the button again.
        button->SetLocalScale({0, 1, 1});
    }
}

} // namespace hk
