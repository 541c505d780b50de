/*
 * Drives one card of a paged window: SetInformation fills it with an item, and Buy and Equip then
 * answer the player. Pay does not equip anything itself; it switches the toggle on, and the
 * toggle's change leads to Equip. The stock comes from the window around the card, while the price
 * row and the animations come from the subclass.
 */
#include "game/meta/wardrobe/wardrobe_card.h"

#include "engine/animation/rig.h"
#include "engine/core/parse.h"
#include "engine/prelude.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/data/database.h"
#include "game/data/text_format.h"
#include "game/meta/header_behaviour.h"
#include "game/meta/menu.h"
#include "game/meta/wardrobe/wardrobe_view.h"
#include "game/run/game.h"
#include "game/screens/effects/vfx_manager.h"
#include "game/screens/localized_text.h"
#include "game/screens/ui_controller.h"
#include "game/services/audio/sfx_manager.h"

namespace hk {
namespace {
constexpr float kHalfFlipTime = 0.125F;
constexpr float kFlipHop = 25;
} // namespace

void WardrobeCard::Describe(Fields& fields)
{
    HK_FIELDS(fields, CardObject, equipButton, buyButton, preview, selectOutlineCard, disableEquipButton,
              backgroundImage, iconCoin, equipText, costText, selectedColor, defaultColor);
}

WardrobeView& WardrobeCard::Window() const
{
    // The card has to sit somewhere below a WardrobeView, because the result is dereferenced as it
    // is.
    return *GetNode().FindInParents<WardrobeView>();
}

void WardrobeCard::SetInformation(int typeItem, bool isFirstTime)
{
    const Cosmetics& stock = Window().Stock();
    // placeHolderState may have switched the node off on an earlier page.
    GetNode().SetActive(true);
    CardObject->SetActive(true);
    item = typeItem;
    isFirst = isFirstTime;
    ReadPrice(stock.names.at(item));
    // Turning a page always flips the card; at the opening, the subclass decides.
    if (!isFirst || FlipsAtOpening()) {
        RotateCard();
    }
    preview->SetSkin(stock.names.at(item));

    const bool unlocked = stock.IsUnlocked(item);
    const bool equipped = unlocked && stock.IsEquipped(item);
    ShowUnlocked(unlocked);
    ShowEquipped(equipped);
    // A toggle left on from another page would not fire when this item is bought.
    equipped ? equipButton->SetOn(true) : equipButton->SetOnSilently(false);
    // Cleared only after the toggle is set, since switching it on can run Equip, which reads
    // isFirst to leave out the celebration.
    isFirst = false;
}

void WardrobeCard::placeHolderState()
{
    // The whole card goes, so that the page's row closes up around the cards that remain.
    GetNode().SetActive(false);
}

void WardrobeCard::ReadPrice(std::string_view id)
{
    // The cells are views into this string, so it has to outlive them. A missing row throws here,
    // as does a missing cell or an unreadable price below.
    const std::string row = CatalogueRow(id).value();
    const std::vector<std::string_view> cells = Split(row, ',');
    // "0,1500" costs 1500 alien coins and "1,300" costs 300 ordinary ones; any first cell other
    // than zero means ordinary coins.
    costsAlienCoins = ParseInt(cells.at(0)) == 0;
    cost = ParseInt(cells.at(1)).value();
    costText->text = GroupedNumber(cost, kPriceDigits);
    iconCoin->picture = Picture::Find(costsAlienCoins ? "icons/alien-coin" : "icons/coin");
}

void WardrobeCard::RotateCard()
{
    Node& face = *CardObject;
    // A flip may still be running when the page turns again, and the hop is measured from the
    // face's current position.
    tween::Rewind(face);
    tween::PunchPosition(face, face.LocalPosition() + Vec3(0, kFlipHop, 0), 0.3F).SetEase(Ease::InExpo);
    tween::ScaleX(face, 0, kHalfFlipTime).OnComplete(&face, [&face] {
        tween::ScaleX(face, 1, kHalfFlipTime).SetEase(Ease::OutExpo);
        Sfx().PlaySelectSound(face);
    });
}

void WardrobeCard::ShowUnlocked(bool unlocked)
{
    equipButton->GetNode().SetActive(unlocked);
    buyButton->GetNode().SetActive(!unlocked);
}

void WardrobeCard::ShowEquipped(bool equipped)
{
    selectOutlineCard->SetActive(equipped);
    backgroundImage->color = equipped ? selectedColor : defaultColor;
    equipText->text = InGameText(equipped ? "TE_Equipped" : "TE_Equip");
    disableEquipButton->SetActive(equipped);
    // The worn item cannot be switched off by a press; it gives way when another toggle of the
    // group goes on.
    equipButton->interactable = !equipped;
}

void WardrobeCard::Equip()
{
    ShowEquipped(equipButton->IsOn());
    // The card that loses the group's selection also arrives here. It only repaints, so that the
    // newly chosen card alone writes to the stock.
    if (!equipButton->IsOn()) {
        return;
    }
    if (!isFirst) {
        Celebrate();
    }
    Window().Stock().Equip(item);
    ShowOff();
}

void WardrobeCard::Buy()
{
    if ((costsAlienCoins ? DataBase::GetAlienCoins() : DataBase::GetCoins()) >= cost) {
        // Having exactly the price is enough. A shortage of ordinary coins opens no store and
        // leaves the card as it was.
        Pay();
    } else if (costsAlienCoins) {
        // Input goes off before the window starts to close, so that no further press lands
        // meanwhile; OnEnable restores it.
        Window().EnableCanvasGroup(false);
        Window().BackButtonPressed();
        Ui().OpenStoreView();
    }
    TopBar().UpdateCoinData();
}

void WardrobeCard::Pay()
{
    const Cosmetics& stock = Window().Stock();
    ShowPurchase(costsAlienCoins);
    costsAlienCoins ? DataBase::SpendAlienCoins(cost) : DataBase::spendCoins(cost);
    stock.Unlock(item);
    Sfx().coinsEvent.Post(GetNode());
    ShowUnlocked(true);
    if (costsAlienCoins) {
        Node& toggle = equipButton->GetNode();
        Vfx().InstantiateParticle(Vfx().UI_Button_Purchase, toggle.Position(), &toggle);
    }
    // This equips the purchase. It works because SetInformation left the toggle of a locked item
    // off, so that switching it on is a change.
    equipButton->SetOn(true);
    stock.ReportPurchase(item, cost);
}

} // namespace hk
