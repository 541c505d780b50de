// What the upgrade card shows.
#include "game/meta/upgrades/updates_behaviour.h"

#include "engine/prelude.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/data/database.h"
#include "game/data/text_format.h"
#include "game/meta/default_view.h"
#include "game/meta/menu.h"
#include "game/meta/upgrades/upgrade_prices.h"
#include "game/run/game.h"
#include "game/screens/effects/vfx_manager.h"
#include "game/screens/localized_text.h"
#include "game/screens/ui_tweens.h"
#include "game/services/audio/sfx_manager.h"

namespace hk {
namespace {

// The flip waits 0.05 seconds and takes two halves of 0.125, which makes 0.3: as long as the punch
// that runs beside it.
constexpr float kHalfFlipTime = 0.125F;

float NameSize(SystemLanguage language)
{
    using enum SystemLanguage;
    const bool hasDenseScript =
        language == ChineseSimplified || language == ChineseTraditional || language == Japanese || language == Hebrew;
    return hasDenseScript ? 45 : 35;
}

} // namespace

HK_COMPONENT(UpdatesBehaviour);

void UpdatesBehaviour::Describe(Fields& fields)
{
    HK_FIELDS(fields, UpgradeText, NameUpgrade, descriptionUpgrade, ImageUpgrade, CostText, LevelText, SliderLevel,
              sliderText, nextLevel, SliderLevelContainer, specialBackgound, statBackground, fillBarPosition,
              upgradeButton, disableButton, discountObject, costWithDiscount);
    HK_ACTIONS(fields, PaytoUpgrade, animationButton);
}

void UpdatesBehaviour::OnEnable()
{
    NameUpgrade->style.fontSize = NameSize(DataBase::ReturnLanguage());
}

void UpdatesBehaviour::OnStart()
{
    UpgradeText->text = InGameText("TE_Upgrade");
}

// `SetCost` must come before `ShowLevel` and `setSlider`, because it runs `ReadProfile`, and both
// of them show the fields that this fills.
void UpdatesBehaviour::SetDataCard(std::string_view type, int upgradeid, bool statActive)
{
    NameCurrentUpgrade = type;
    upgradeID = upgradeid;
    isStat = statActive;
    // The bar may still be moving for the upgrade shown before. Its completion would redraw or
    // celebrate on a card that now shows another one. Nothing paid is lost, since the step was
    // stored before the bar set off.
    tween::Kill(*SliderLevel);

    statBackground->SetActive(isStat);
    specialBackgound->SetActive(!isStat);
    const std::string_view prefix = isStat ? "ST" : "SP";
    NameUpgrade->text = InGameText(fmt::format("{}_NA_{}", prefix, type));
    descriptionUpgrade->text = InGameText(fmt::format("{}_DE_{}", prefix, type));
    pathImage = fmt::format("Upgrades/{}/Tarjeta_{}", isStat ? "Stats" : "Especiales", type);

    SetCost();
    ShowLevel();
    setSlider();
}

void UpdatesBehaviour::RefreshPrice()
{
    // Without a chosen upgrade there is no id to look up, and `PricesOf` throws for an unknown
    // one. While a paid step is moving, `SetCost` could free the button too early; the step's own
    // completion calls it anyway.
    if (!NameCurrentUpgrade.empty() && !paidStep.IsActive()) {
        SetCost();
    }
}

// Takes a fresh snapshot of the chosen upgrade. With prices {100, 300, 600, 0}, a stored level of
// 1 and a discount of 20, `currentLevel` is 2, `numberUpgrades` 3 and `divisor` 2. The level costs
// 300, a step 150, and the discounted step 120.
void UpdatesBehaviour::ReadProfile()
{
    const std::span<const int> prices = PricesOf(Home().upgradesInformation, NameCurrentUpgrade);
    const int level = StoredLevel(NameCurrentUpgrade, prices);
    currentLevel = level + 1;
    numberUpgrades = static_cast<int>(prices.size()) - 1;
    divisor = StepsAtLevel(level);
    // A value equal to `divisor` is kept on purpose: it means that all steps are paid but the
    // level is not yet raised, which `PaytoUpgrade` settles without charging.
    valueSlider = std::clamp(DataBase::GetLevelStatus(NameCurrentUpgrade), 0, divisor);
    upgradeCost = prices[level];
    // Whole division drops the remainder: a level of 100 in three steps costs 33 each, 99 in all.
    // `NextStepPrice` divides the same way, and the two must agree, or the button would be tested
    // against another price than the one charged.
    splitCost = upgradeCost / divisor;
    activeDiscount = haveDiscount();
    discountCost = DiscountedPrice(splitCost, DataBase::getDiscount(NameCurrentUpgrade));
}

bool UpdatesBehaviour::haveDiscount() const
{
    return DataBase::getDiscount(NameCurrentUpgrade) != 0;
}

void UpdatesBehaviour::SetCost()
{
    ReadProfile();
    const bool isForSale = !IsAtTopLevel();
    CostText->text = isForSale ? GroupedNumber(splitCost, kPriceDigits) : "-";
    costWithDiscount->text = GroupedNumber(discountCost, kPriceDigits);
    discountObject->SetActive(isForSale && activeDiscount);
    SetPayable(IsAffordable(Home().upgradesInformation, NameCurrentUpgrade));
}

void UpdatesBehaviour::SetPayable(bool payable)
{
    upgradeButton->interactable = payable;
    disableButton->GetNode().SetActive(!payable);
}

void UpdatesBehaviour::ShowLevel()
{
    LevelText->text = std::to_string(currentLevel);
    nextLevel->text = std::to_string(currentLevel + 1);
    SliderLevelContainer->SetActive(!IsAtTopLevel());
}

void UpdatesBehaviour::ShowSteps()
{
    sliderText->text = IsAtTopLevel() ? "Max." : fmt::format("{} / {}", valueSlider, divisor);
}

void UpdatesBehaviour::setSlider()
{
    ShowSteps();
    // The bar keeps its fullness when the number of steps changes. A full bar of 2 becomes 3 out
    // of 3 and then glides to the new count, instead of jumping.
    const float fullness = SliderLevel->Value() / SliderLevel->MaxValue();
    SliderLevel->SetMaxValue(static_cast<float>(divisor));
    SliderLevel->SetValue(fullness * SliderLevel->MaxValue());
    SliderLevel->TweenValue(static_cast<float>(IsAtTopLevel() ? divisor : valueSlider), 0.3F).SetEase(Ease::OutQuint);
}

void UpdatesBehaviour::ShowPicture()
{
    ImageUpgrade->picture = Picture::Find(pathImage);
}

void UpdatesBehaviour::AnimationCard()
{
    Node& card = GetNode();
    // A flip cut short can leave the card narrowed or off its place, so position and scale are
    // reset before the new one starts.
    tween::Kill(card);
    card.SetLocalPosition({});
    card.SetLocalScale(1);
    tween::PunchPosition(card, {0, 25, 0}, 0.3F).SetEase(Ease::InExpo);
    // The picture changes while the card has no width, so the swap itself is not seen.
    tween::ScaleX(card, 0, kHalfFlipTime).SetDelay(0.05F).OnComplete(this, [this, &card] {
        ShowPicture();
        tween::ScaleX(card, 1, kHalfFlipTime).SetEase(Ease::OutExpo);
        Sfx().PlaySelectSound(card);
    });
}

void UpdatesBehaviour::changeOrderInLayerButton(int layer)
{
    SetMenuOrder(GetNode(), layer);
}

void UpdatesBehaviour::animationButton(Button& buttonToUse)
{
    Sfx().buttonEvent.Post(GetNode());
    Sfx().coinsEvent.Post(GetNode());
    PunchAndRewind(buttonToUse.GetNode(), -0.15F, 0.3F, 8).SetEase(Ease::InCubic);
    Vfx().InstantiateParticle(Vfx().UI_Bar_Increase, fillBarPosition->Position(), fillBarPosition.Get());
}

} // namespace hk
