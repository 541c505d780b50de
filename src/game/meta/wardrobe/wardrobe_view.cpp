/*
 * Leafs through a stock by refilling the same three cards. Opening, resetting and ChangeCardInfo
 * all go through ShowPage, which keeps the page number, dots, arrows and cards in step. The
 * subclass's Stock() decides what is shown and how many cards stay empty.
 */
#include "game/meta/wardrobe/wardrobe_view.h"

#include "engine/prelude.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"
#include "game/meta/paging.h"
#include "game/meta/wardrobe/wardrobe_card.h"
#include "game/screens/ui_tweens.h"

namespace hk {

void WardrobeView::Describe(Fields& fields)
{
    BaseView::Describe(fields);
    HK_FIELDS(fields, window, closeButton, panelWindow, cardComplete, dots, backbutton, nextButton);
    HK_ACTIONS(fields, ChangeCardInfo);
}

void WardrobeView::OnEnable()
{
    ShowPage(1, /*isFirstTime=*/true);
    WindowAnimation(*window, *closeButton, *panelWindow);
    // A card that sends the player to the store switches input off, so each opening switches it on
    // again.
    EnableCanvasGroup(true);
}

void WardrobeView::OnDisable()
{
    if (window) { // Not when the scene is unloading.
        resetWindow();
    }
}

void WardrobeView::resetWindow()
{
    HideAtOnce(*closeButton);
    ShowPage(1, /*isFirstTime=*/true);
}

void WardrobeView::CloseView()
{
    CloseAnimationView(*window, *panelWindow, /*noHaveMoney=*/false);
}

void WardrobeView::EnableCanvasGroup(bool value)
{
    window->Get<InputGroup>().interactable = value;
}

void WardrobeView::ChangeCardInfo(int page)
{
    const int requested = RequestedPage(page, numberPage, kPageCount);
    // Asking for the current page does nothing, so the cards do not flip needlessly.
    if (requested != numberPage) {
        log::Note("{}", (requested - 1) * kCardCount);
        ShowPage(requested, /*isFirstTime=*/false);
    }
}

void WardrobeView::ShowPage(int page, bool isFirstTime)
{
    numberPage = page;
    MarkPage(dots, page);
    backbutton->SetActive(page != 1);
    nextButton->SetActive(page != kPageCount);
    // Page 3 starts at item 6; with seven items, its first card is filled and the other two are
    // hidden.
    int item = (page - 1) * kCardCount;
    for (const Ref<WardrobeCard>& card : cardComplete) {
        item < Stock().Count() ? card->SetInformation(item, isFirstTime) : card->placeHolderState();
        ++item;
    }
}

} // namespace hk
