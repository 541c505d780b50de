/*
 * Runs a window of three fixed cards that sell and equip platforms at one shared price. Ownership
 * and the equipped choice live in Cosmetics::Platforms() and the balance in DataBase, so the view
 * keeps no copy and repaints its cards from the stock after a change. A purchase goes on through
 * equipPlatform, so what is bought is also put on. The card index that the actions take is also
 * the item's index in the stock.
 */
#include "game/meta/wardrobe/platforms_view.h"

#include "engine/prelude.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/data/database.h"
#include "game/data/text_format.h"
#include "game/meta/header_behaviour.h"
#include "game/meta/menu.h"
#include "game/meta/wardrobe/cosmetics.h"
#include "game/run/game.h"
#include "game/screens/effects/vfx_manager.h"
#include "game/screens/localized_text.h"
#include "game/screens/ui_tweens.h"
#include "game/services/audio/sfx_manager.h"

namespace hk {
namespace {
constexpr float kAppearTime = 0.1F;
// One delay for each card, 0.1 s apart: the first starts at 0.25 s and the last is done at 0.55 s.
// OnEnable indexes this by card, so it needs at least kCardCount entries.
constexpr std::array kAppearDelays{0.25F, 0.35F, 0.45F};
} // namespace

HK_COMPONENT(PlatformsView);

void PlatformsView::Describe(Fields& fields)
{
    BaseView::Describe(fields);
    HK_FIELDS(fields, window, closeButton, panelWindow, platformsCards, buyButton, cardBackground, equipButton,
              equipText, costText, selectedColor, defaultColor, costPlatform);
    HK_ACTIONS(fields, buyPlatform, equipPlatform, changeValueEquip);
}

void PlatformsView::OnEnable()
{
    // A purchase that failed for lack of coins leaves this true, and CloseView would then pass it
    // on at the next ordinary closing too.
    isOpenStore = false;
    WindowAnimation(*window, *closeButton, *panelWindow);
    for (int id = 0; id < kCardCount; ++id) {
        costText[id]->text = GroupedNumber(costPlatform, kPriceDigits);
        tween::Scale(*platformsCards[id], 1, kAppearTime).SetDelay(kAppearDelays[id]);
    }
    getPlatformsInformation();
}

void PlatformsView::OnDisable()
{
    if (!window) {
        return; // The scene is unloading.
    }
    for (const Ref<Node>& node : {closeButton, platformsCards[0], platformsCards[1], platformsCards[2]}) {
        HideAtOnce(*node);
    }
}

void PlatformsView::CloseView()
{
    CloseAnimationView(*window, *panelWindow, isOpenStore);
}

void PlatformsView::getPlatformsInformation()
{
    const Cosmetics& stock = Cosmetics::Platforms();
    for (int id = 0; id < kCardCount; ++id) {
        buyButton[id]->SetActive(!stock.IsUnlocked(id));
        // The buy button shrinks when it is pressed, so merely covering the toggle would give the aircraft away.
        equipButton[id]->GetNode().SetActive(stock.IsUnlocked(id));
        // Set silently, so that painting the state does not itself raise the toggle's action.
        equipButton[id]->SetOnSilently(stock.IsEquipped(id));
        cardBackground[id]->color = stock.IsEquipped(id) ? selectedColor : defaultColor;
    }
    // As the silent set raises no action, the labels have to be refreshed by hand once the toggles
    // are right.
    for (int id = 0; id < kCardCount; ++id) {
        changeValueEquip(id);
    }
}

void PlatformsView::changeValueEquip(int id)
{
    equipText.at(id)->text = InGameText(equipButton.at(id)->IsOn() ? "TE_Equipped" : "TE_Equip");
}

void PlatformsView::equipPlatform(int type)
{
    // Pressing the platform already in use must not save it again or replay the celebration.
    if (Cosmetics::Platforms().IsEquipped(type)) {
        return;
    }
    // The stock changes first, because the repaint reads IsEquipped from it.
    Cosmetics::Platforms().Equip(type);
    getPlatformsInformation();
    CelebrateEquip(*platformsCards.at(type), equipButton.at(type)->GetNode());
}

void PlatformsView::buyPlatform(int type)
{
    // A balance equal to the price is enough: at 1799, a player with 1799 buys and one with 1798
    // goes to the store. The flag is raised before the back press, so that CloseView finds it set.
    if (DataBase::GetAlienCoins() < costPlatform) {
        isOpenStore = true;
        BackButtonPressed();
        return;
    }
    DataBase::SpendAlienCoins(costPlatform);
    // Unlocking has to precede equipPlatform, whose repaint shows the toggle only for an unlocked
    // item and then animates it.
    Cosmetics::Platforms().Unlock(type);
    equipPlatform(type);
    getPlatformsInformation();

    Node& toggle = equipButton.at(type)->GetNode();
    Sfx().coinsEvent.Post(GetNode());
    Vfx().InstantiateParticle(Vfx().UI_Button_Purchase, toggle.Position(), &toggle);
    TopBar().UpdateCoinData();
    Cosmetics::Platforms().ReportPurchase(type, costPlatform);
}

} // namespace hk
