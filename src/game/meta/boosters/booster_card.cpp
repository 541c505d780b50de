/*
 * Keeps the quantity picked on one card and shows what follows from it. Quantity changes go
 * through SetQuantity, which redraws the count, price, discount mark and less button together.
 * Appear has to run before a price means anything, because basePrice starts at 0.
 */
#include "game/meta/boosters/booster_card.h"

#include "engine/core/parse.h"
#include "engine/prelude.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/data/database.h"
#include "game/data/text_format.h"
#include "game/meta/boosters/booster_buy_view.h"
#include "game/meta/menu.h"

namespace hk {
namespace {
constexpr float kAppearTime = 0.1F;
}

HK_COMPONENT(BoosterCard);

void BoosterCard::Describe(Fields& fields)
{
    HK_FIELDS(fields, costText, quantityText, buttonCard, buttonLess, buttonAdd, buttonBuy, disableLess, addDisable,
              discountImage, freeButton);
}

int BoosterCard::Price() const
{
    return BoosterBuyView::OperationCost(quantity, basePrice);
}

void BoosterCard::SetQuantity(int value)
{
    // Zero and negative values become 1, so the card can't sell nothing.
    quantity = std::max(value, 1);
    quantityText->text = std::to_string(quantity);
    costText->text = GroupedNumber(Price());
    discountImage->SetActive(BoosterBuyView::HasBulkDiscount(quantity));
    buttonLess->interactable = quantity > 1;
    disableLess->SetActive(quantity == 1);
}

void BoosterCard::Appear(ProfileNames::booster type, float delay)
{
    // A missing price, or one that isn't a number, makes value() throw.
    basePrice = ParseInt(DataBase::getBoosterData(type).value()).value();
    // The quantity stays the same; the call redraws the price now that basePrice is known.
    SetQuantity(quantity);
    tween::Scale(GetNode(), 1, kAppearTime).SetDelay(delay).OnComplete(this, [this] {
        tween::Scale(*freeButton, 1, kAppearTime);
        tween::ScaleX(*buttonCard, 1, kAppearTime);
    });
}

void BoosterCard::Reset()
{
    SetFreeOffer(false);
    SetQuantity(1);
    // Tweens are stopped before the scales are set, or a card still coming in would grow back. The
    // button row loses only its width, which is what Appear animates.
    tween::Kill(GetNode());
    tween::Kill(*buttonCard);
    GetNode().SetLocalScale(0);
    buttonCard->SetLocalScale({0, 1, 1});
}

void BoosterCard::SetFreeOffer(bool offered)
{
    freeButton->SetActive(offered);
    buttonBuy->interactable = !offered;
    addDisable->SetActive(offered);
    buttonAdd->interactable = !offered;
    SetMenuOrder(GetNode(), offered ? menu_order::kRaised : menu_order::kWindowCard);
}

} // namespace hk
