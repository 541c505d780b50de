/*
 * Runs the booster shop from opening to purchase. OnEnable lets CheckTutorial put a free offer on
 * a card and then has each card read its price and appear, and OnDisable puts everything back for
 * the next opening. One index picks a card, its entry in kOffers and its tutorial position, while
 * the picked quantity and the price stay with the card. A purchase beyond the player's means sets
 * isOpenStore, which CloseView hands on and clears.
 */
#include "game/meta/boosters/booster_buy_view.h"

#include "engine/prelude.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/data/database.h"
#include "game/meta/boosters/booster_card.h"
#include "game/meta/default_view.h"
#include "game/meta/header_behaviour.h"
#include "game/meta/menu.h"
#include "game/run/game_control.h"
#include "game/screens/effects/vfx_manager.h"
#include "game/services/audio/sfx_manager.h"

#include <map>

namespace hk {
namespace {

using enum ProfileNames::Tutorials;
using Booster = ProfileNames::booster;
using Sprite = VFXNotificationIAP::SpriteType;

// What one card sells. An entry's place in kOffers is the card's number.
struct Offer {
    Booster type;
    Sprite sprite;
    // In seconds. The cards come in a tenth of a second apart.
    float appearDelay;
    /// The tutorial's steps: the booster was announced, the shop was opened for it, the free one was taken.
    ProfileNames::Tutorials announced, opened, taken;
};

// Must stay in the order of boosterCard and freePosition, because all three are read with the same
// index.
constexpr std::array<Offer, BoosterBuyView::kCardCount> kOffers{{
    {Booster::raquetBoost, Sprite::Racquet, 0.25F, Notif_Booster_RaquetReady, AddBoosterRaquet, Booster_RaquetBuy},
    {Booster::cameraBoost, Sprite::Camera, 0.35F, Notif_Booster_CameraReady, AddBoosterCamera, Booster_CameraBuy},
    {Booster::smashBoost, Sprite::Smash, 0.45F, Notif_Booster_SmashReady, AddBoosterSmash, Booster_SmashBuy},
}};

/// The cards in the order in which the tutorial gives them away.
constexpr std::array<std::size_t, BoosterBuyView::kCardCount> kLessonOrder{2, 0, 1};

/// The share of the price that exactly these quantities pay.
const std::map<int, double> kBulkRates{{3, 0.95}, {5, 0.90}, {10, 0.85}};

void SparkleAt(const Button& button)
{
    Vfx().InstantiateParticle(Vfx().UI_Button_SelectSigns, button.GetNode().Position());
}

} // namespace

HK_COMPONENT(BoosterBuyView);

void BoosterBuyView::Describe(Fields& fields)
{
    BaseView::Describe(fields);
    HK_FIELDS(fields, window, closeButton, panelWindow, boosterCard, panelTutorial, freePosition);
    HK_ACTIONS(fields, AddAmount, LessAmount, buyBooster, freeBooster);
}

// Only the listed quantities are reduced: at 100 each, 4 cost 400, 5 cost 450 and 6 cost 600
// again. The check comes before at(), which throws for a quantity that has no rate.
int BoosterBuyView::OperationCost(int multi, int cost)
{
    return ToInt(static_cast<double>(multi) * cost * (HasBulkDiscount(multi) ? kBulkRates.at(multi) : 1));
}

bool BoosterBuyView::HasBulkDiscount(int quantity)
{
    return kBulkRates.contains(quantity);
}

void BoosterBuyView::OnEnable()
{
    WindowAnimation(*window, *closeButton, *panelWindow);
    CheckTutorial();
    for (std::size_t index = 0; index < kCardCount; ++index) {
        boosterCard[index]->Appear(kOffers[index].type, kOffers[index].appearDelay);
    }
}

// Gives at most one card the free offer. It returns at the first booster in lesson order that has
// been announced and whose step is due, and when there is none the window stays an ordinary shop.
void BoosterBuyView::CheckTutorial()
{
    for (const std::size_t index : kLessonOrder) {
        const Offer& offer = kOffers[index];
        if (DataBase::IsTutorialDone(offer.announced) && IsStepDue(offer.opened, offer.taken)) {
            panelTutorial->SetActive(true);
            closeButton->SetActive(false);
            boosterCard[index]->SetFreeOffer(true);
            PointHandAt(*freePosition[index], DataBase::handPostion::topLeft);
            return;
        }
    }
}

void BoosterBuyView::OnDisable()
{
    if (!window) {
        return; // The scene is unloading.
    }
    panelTutorial->SetActive(false);
    // The tween goes first, or one that is still running would scale the button up again after it
    // is set to 0. Activating the button undoes what CheckTutorial did.
    tween::Kill(*closeButton);
    closeButton->SetActive(true);
    closeButton->SetLocalScale(0);
    for (const Ref<BoosterCard>& card : boosterCard) {
        card->Reset();
    }
}

void BoosterBuyView::CloseView()
{
    // Reading the flag also clears it, so one failed purchase affects one closing only.
    CloseAnimationView(*window, *panelWindow, std::exchange(isOpenStore, false));
}

// The number is a card's index, and at() throws for anything outside 0 to 2. No upper limit is set
// on the quantity here.
void BoosterBuyView::AddAmount(int boosterType)
{
    BoosterCard& card = *boosterCard.at(boosterType);
    card.SetQuantity(card.Quantity() + 1);
    SparkleAt(*card.buttonAdd);
}

void BoosterBuyView::LessAmount(int boosterType)
{
    BoosterCard& card = *boosterCard.at(boosterType);
    // At a quantity of 1 this passes 0, which SetQuantity raises to 1 again.
    card.SetQuantity(card.Quantity() - 1);
    SparkleAt(*card.buttonLess);
}

void BoosterBuyView::buyBooster(int boosterType)
{
    // A balance equal to the price is enough: with a price of 90, 90 coins buy and 89 lead to the
    // store. The flag has to be set before the window is told to go back, since CloseView reads
    // it.
    isOpenStore = DataBase::GetAlienCoins() < boosterCard.at(boosterType)->Price();
    if (isOpenStore) {
        BackButtonPressed();
    } else {
        payBooster(boosterType);
    }
    TopBar().UpdateBoosterData();
}

// Does not check the balance itself; buyBooster has done so.
void BoosterBuyView::payBooster(int boosterType)
{
    const Offer& offer = kOffers.at(boosterType);
    const BoosterCard& card = *boosterCard.at(boosterType);
    DataBase::AddABooster(offer.type, card.Quantity());
    DataBase::SpendAlienCoins(card.Price());

    Node& button = card.buttonBuy->GetNode();
    Sfx().coinsEvent.Post(GetNode());
    Vfx().InstantiateNotification(button.Position() + Vec3(0, 0.5F, 0), offer.sprite, card.Quantity(),
                                  /*startSize=*/0.7F);
    Vfx().InstantiateParticle(Vfx().UI_Button_Purchase, button.Position(), &button);
    // The number sent is the card's place, not the enum's value, so the name is what identifies
    // the booster.
    Game().GA_getBooster(card.Price(), boosterType, std::string(EnumName(offer.type)), DataBase::GetMaxDistance(),
                         DataBase::GetGamesPlayed());
}

// Gives one booster whatever quantity the card shows, and spends nothing. The step is marked as
// taken before the home screen goes on with its tutorial.
void BoosterBuyView::freeBooster(int BoosterType)
{
    const Offer& offer = kOffers.at(BoosterType);
    // Takes the card down from the raised order that SetFreeOffer gave it. The rest of the offer
    // is undone by Reset when the window is disabled.
    SetMenuOrder(boosterCard.at(BoosterType)->GetNode(), menu_order::kWindowCard);
    panelTutorial->SetActive(false);
    DataBase::SetTutorialDone(offer.taken);
    DataBase::AddABooster(offer.type, 1);
    TopBar().UpdateBoosterData();
    Home().ActivePlayTutorial();
    BackButtonPressed();
}

} // namespace hk
