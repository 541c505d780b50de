/*
 * Fills a gift card with one reward and later plays the reveal that turns it over. setDataCard
 * picks the grant for the kind, and the grant credits the profile at once, so the animation merely
 * shows what the player already owns. activeAnimation chains its tweens into showInformation,
 * which tells a discount from the other rewards by whether amountGift or tagDiscount is active.
 * ResetView puts those two switches and the face-down pose back when the card is disabled.
 */
#include "game/meta/gifts/reward_card_behaviour.h"

#include "engine/prelude.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/database.h"
#include "game/meta/geometric_sum.h"
#include "game/meta/gifts/discount_pick.h"
#include "game/run/game_control.h"
#include "game/screens/effects/vfx_manager.h"
#include "game/screens/game_over_view.h"
#include "game/screens/localized_text.h"
#include "game/screens/ui_controller.h"
#include "game/screens/ui_tweens.h"
#include "game/services/audio/sfx_manager.h"

#include <map>

namespace hk {
namespace {

using Kind = ProfileNames::dunekindGift;
using Booster = ProfileNames::booster;

struct BoosterPrize {
    Booster type;
    const char* nameKey;
    const char* iconPath;
};

// A kind listed here is a booster. setDataCard asks contains() first, because GrantBooster reads
// the entry with at(), which throws for a missing key.
const std::map<Kind, BoosterPrize> kBoosterPrizes{
    {Kind::RaquetBooster, {Booster::raquetBoost, "BO_NA_Raquet", "Boosts/UI_TarjetaRaquet"}},
    {Kind::SmashBooster, {Booster::smashBoost, "BO_NA_Smash", "Boosts/UI_TarjetaSmash"}},
    {Kind::StreamingBooster, {Booster::cameraBoost, "BO_NA_Camera", "Boosts/UI_TarjetaCamara"}},
};
constexpr int kBoostersPerCard = 1;
constexpr int kAlienCoinsPerCard = 10;

// Multiplies the growth sum for each kind of coins. If the sum came to 100.3, SoftCurrencyMid
// would give 250.75, rounded up to 251.
const std::map<Kind, double> kCoinBases{
    {Kind::SoftCurrencyLow, 1.0}, {Kind::SoftCurrencyMid, 2.5}, {Kind::SoftCurremcyHigh, 4.0}};
constexpr float kCoinGrowth = 1.019F;
constexpr int kCoinTerms = 100;

/// The length of each step of the reveal, and of the wait before most.
constexpr float kBeat = 0.1F;

void ReportCurrency(int amount, DataBase::CoinType type)
{
    Game().GA_getCurrency(amount, static_cast<int>(type), std::string(EnumName(type)), DataBase::GetMaxDistance(),
                          DataBase::GetGamesPlayed());
}

} // namespace

HK_COMPONENT(RewardCardBehaviour);

void RewardCardBehaviour::Describe(Fields& fields)
{
    BaseView::Describe(fields);
    HK_FIELDS(fields, placeHolder, shine, tagDiscount, ImageGifts, nameGift, amountGift, discountText, initPosition,
              endPosition, goldCoins, alienCoins);
}

// Each call pays out, so filling the same card twice grants two rewards.
void RewardCardBehaviour::setDataCard(Kind typeGift, int position)
{
    Picture icon = alienCoins;
    if (kBoosterPrizes.contains(typeGift)) {
        icon = GrantBooster(typeGift);
    } else if (kCoinBases.contains(typeGift)) {
        icon = GrantCoins(typeGift);
    } else if (typeGift == Kind::HardCurrency) {
        icon = GrantAlienCoins();
    } else if (typeGift == Kind::Discount) {
        icon = Picture::Find(getrandomUpgrade());
        // Turned off so that showInformation takes the tag's branch instead of the amount's.
        amountGift->GetNode().SetActive(false);
    } else {
        nameGift->text.clear();
        amountGift->text.clear();
    }
    ImageGifts->picture = icon;

    if (inGame) {
        // A discount leaves the amount's text untouched, so it may still hold an earlier reward;
        // the discount's own label is sent instead.
        const Text& amount = typeGift == Kind::Discount ? *discountText : *amountGift;
        Ui().gameOverView->SetCardValues(position, amount.text, icon, typeGift);
    }
}

Picture RewardCardBehaviour::GrantBooster(Kind kind)
{
    const BoosterPrize& prize = kBoosterPrizes.at(kind);
    nameGift->text = InGameText(prize.nameKey);
    amountGift->text = fmt::format("x {}", kBoostersPerCard);
    Game().GA_getBooster(/*cost=*/0, static_cast<int>(prize.type), std::string(EnumName(prize.type)),
                         DataBase::GetMaxDistance(), DataBase::GetGamesPlayed());
    DataBase::AddABooster(prize.type, kBoostersPerCard);
    return Picture::Find(prize.iconPath);
}

Picture RewardCardBehaviour::GrantAlienCoins()
{
    ReportCurrency(kAlienCoinsPerCard, DataBase::CoinType::HC);
    nameGift->text = InGameText("TE_AlienCoin");
    amountGift->text = std::to_string(kAlienCoinsPerCard);
    DataBase::AddAlienCoins(kAlienCoinsPerCard);
    return alienCoins;
}

Picture RewardCardBehaviour::GrantCoins(Kind kind)
{
    // This call has already added the coins, so adding them here as well would pay twice.
    const int amount = CalculateSoftCurrency(kind);
    nameGift->text = InGameText("TE_GoldCoin");
    amountGift->text = std::to_string(amount);
    ReportCurrency(amount, DataBase::CoinType::SC);
    return goldCoins;
}

// Works out the amount without touching the profile. A kind that is not in kCoinBases makes at()
// throw.
int RewardCardBehaviour::SoftCurrencyAmount(Kind kind, int upgradesOwned)
{
    return ToInt(std::ceil(GeometricSum(kCoinGrowth, upgradesOwned, kCoinTerms) * kCoinBases.at(kind)));
}

int RewardCardBehaviour::CalculateSoftCurrency(Kind kind)
{
    const int amount = SoftCurrencyAmount(kind, DataBase::GetUpgradesOwner());
    DataBase::AddCoins(amount);
    return amount;
}

std::string RewardCardBehaviour::getrandomUpgrade()
{
    const UpgradeDiscount discount = PickDiscount();
    // The SP_NA_ name is tried first, and an empty answer falls back to ST_NA_ with the same id.
    const std::string specialName = InGameText("SP_NA_" + discount.id);
    nameGift->text = specialName.empty() ? InGameText("ST_NA_" + discount.id) : specialName;
    discountText->text = discount.Label();
    tagDiscount->SetActive(true);
    GrantDiscount(discount);
    return discount.IconPath();
}

// The shine grows from 0.1 s to 0.2 s, the placeholder vanishes while it is at its largest, and
// the texts start once it has shrunk again, at about 0.3 s.
void RewardCardBehaviour::activeAnimation()
{
    tween::PunchRotation(GetNode(), {0, 0, 20}, 0.4F).SetEase(Ease::OutQuint);
    tween::Scale(*shine, 3, kBeat).SetDelay(kBeat).SetEase(Ease::OutElastic).OnComplete(this, [this] {
        Vfx().InstantiateParticle(Vfx().UI_Card_Reveal, GetNode().Position());
        Sfx().suricataGiftCardEvent.Post(GetNode());
        placeHolder->SetActive(false);
        tween::Scale(*shine, 1, kBeat).SetEase(Ease::InBack).OnComplete(this, [this] { showInformation(); });
    });
}

void RewardCardBehaviour::showInformation()
{
    tween::Scale(nameGift->GetNode(), 1, kBeat).SetEase(Ease::OutBack);
    PopIn(ImageGifts->GetNode(), kBeat, kBeat);
    if (amountGift->GetNode().IsActiveSelf()) {
        PopIn(amountGift->GetNode(), kBeat, kBeat);
    } else if (tagDiscount->IsActiveSelf()) {
        // The label waits for the slide to end, so it appears on a tag that has arrived.
        tween::LocalMoveY(*tagDiscount, endPosition->LocalPosition().y, kBeat)
            .SetDelay(kBeat)
            .SetEase(Ease::OutBack)
            .OnComplete(this, [this] { PopIn(discountText->GetNode(), 0.15F); });
    }
}

void RewardCardBehaviour::ResetView()
{
    if (!shine) {
        return; // The scene is unloading.
    }
    for (Node* part : {shine.Get(), &nameGift->GetNode(), &ImageGifts->GetNode(), &amountGift->GetNode(),
                       &discountText->GetNode()}) {
        HideAtOnce(*part);
    }
    // A slide still running would move the tag again after it is put back below.
    tween::Kill(*tagDiscount);
    tagDiscount->SetLocalPosition({tagDiscount->LocalPosition().x, initPosition->LocalPosition().y, 0});
    tagDiscount->SetActive(false);
    // setDataCard does not switch the amount back on, so without this a card that once held a
    // discount would hide the next reward's amount.
    amountGift->GetNode().SetActive(true);
    placeHolder->SetActive(true);
}

} // namespace hk
