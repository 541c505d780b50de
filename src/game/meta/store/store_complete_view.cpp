/*
 * Runs the store's two states, the lite page and the complete store, and fills their cards with
 * packages. Whether `liteStore` is active tells the states apart, and closing and going back both
 * branch on it. In the complete store `numberPage` holds the page shown: a request changes it
 * first, then the cards, the dots and the arrows are brought in line with it.
 */
#include "game/meta/store/store_complete_view.h"

#include "engine/prelude.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"
#include "game/meta/default_view.h"
#include "game/meta/header_behaviour.h"
#include "game/meta/menu.h"
#include "game/meta/paging.h"
#include "game/meta/store/store_card_behaviour.h"
#include "game/run/game_control.h"
#include "game/services/audio/sfx_manager.h"

namespace hk {
namespace {

using Package = ProfileNames::PackageStore;
using enum ProfileNames::PackageStore;

constexpr float kTurnTime = 0.1F;

/// What each card of the complete store shows.
constexpr std::array kBundles{bundle_1, bundle_2, bundle_3, bundle_4};
// Indexed by the card's place, like `kBundles`, so both tables need an entry for each of the four
// `completeCards`.
constexpr std::pair<Package, Package> kPacks[] = {
    {pack_1, pack_2},
    {pack_3, pack_4},
    {pack_5, pack_6},
    {pack_7, pack_video},
};

bool OffersVideo()
{
    return !Game().disable_Interstitials_Remotely;
}

} // namespace

HK_COMPONENT(StoreCompleteView);

void StoreCompleteView::Describe(Fields& fields)
{
    BaseView::Describe(fields);
    HK_FIELDS(fields, liteStore, window, closeButton, panelWindow, liteCards, completeStore, completeCards, dots,
              backbutton, nextButton);
    HK_ACTIONS(fields, showCompleteStore, ChangeCardInfo);
}

void StoreCompleteView::OnEnable()
{
    liteStore->SetActive(true);
    WindowAnimation(*window, *closeButton, *panelWindow);
    SetDataLiteView();
}

void StoreCompleteView::OnDisable()
{
    if (!window) {
        return; // The scene is unloading.
    }
    liteStore->SetActive(true);
    // `OnEnable` turns the lite page on but does not turn the complete store off, so it has to be
    // hidden here.
    completeStore->SetActive(false);
}

void StoreCompleteView::SetDataLiteView()
{
    const auto& [first, second, pack, video] = liteCards;
    pack->GetNode().SetActive(!OffersVideo());
    video->GetNode().SetActive(OffersVideo());
    first->setLiteDataCard(bundle_1);
    second->setLiteDataCard(bundle_2);
    OffersVideo() ? video->setLiteDataCard(pack_video) : pack->setLiteDataCard(pack_1);
}

void StoreCompleteView::showCompleteStore()
{
    ScaleWindowOut(*window, *panelWindow, [this] {
        liteStore->SetActive(false);
        completeStore->SetActive(true);
        Home().CloseView();
        TopBar().ActiveStoreHeader();
        SetDataCardsComplete();
    });
}

void StoreCompleteView::SetDataCardsComplete()
{
    // The number outlives a visit, so a page left at 2 has to go back to 1 here.
    numberPage = 1;
    ChangePagination();
    DisableEnableButtons();
}

void StoreCompleteView::ChangeCardInfo(int page)
{
    Sfx().buttonEvent.Post(GetNode());
    const int requested = RequestedPage(page, numberPage, kPageCount);
    // `std::exchange` stores the new page and yields the old one, so asking for the page already
    // shown turns no card.
    if (std::exchange(numberPage, requested) != requested) {
        RotateCard();
    }
    DisableEnableButtons();
}

void StoreCompleteView::RotateCard()
{
    for (const Ref<StoreCardBehaviour>& card : completeCards) {
        Node& content = *card->packageContainer;
        // Stops a turn still under way from an earlier request, so that two tweens don't pull at
        // the same scale.
        tween::Kill(content);
        tween::ScaleX(content, 0, kTurnTime).OnComplete(&content, [&content] { tween::ScaleX(content, 1, kTurnTime); });
    }
    ChangePagination();
}

void StoreCompleteView::ChangePagination()
{
    for (std::size_t index = 0; index < completeCards.size(); ++index) {
        StoreCardBehaviour& card = *completeCards[index];
        if (numberPage == 1) {
            card.instanceCard(/*isBundle=*/true, 2);
            card.setDataCard(kBundles[index], none);
        } else {
            const auto [upper, lower] = kPacks[index];
            // Without videos the last card gets an `amount` of 1: `pack_7` stands alone, and
            // `setDataCard` skips the second display, which page 1 had hidden.
            card.instanceCard(/*isBundle=*/false, lower == pack_video && !OffersVideo() ? 1 : 2);
            card.setDataCard(upper, lower);
        }
    }
    MarkPage(dots, numberPage);
}

void StoreCompleteView::DisableEnableButtons()
{
    // On page 1 just the next button works, on page 2 just the back button.
    backbutton->interactable = numberPage != 1;
    nextButton->interactable = numberPage != kPageCount;
}

void StoreCompleteView::CloseView()
{
    if (liteStore->IsActiveSelf()) {
        CloseAnimationView(*window, *panelWindow, /*noHaveMoney=*/false);
    } else {
        CloseCompleteStore();
    }
}

void StoreCompleteView::BackButtonPressed()
{
    if (liteStore->IsActiveSelf()) {
        BaseView::BackButtonPressed();
    } else {
        TopBar().BackToHomeOnComplete();
        CloseCompleteStore();
    }
}

void StoreCompleteView::CloseCompleteStore()
{
    Sfx().windowCloseEvent.Post(GetNode());
    BaseView::CloseView();
}

} // namespace hk
