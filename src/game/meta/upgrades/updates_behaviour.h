#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/data/profile_names.h"

#include <string>
#include <string_view>

namespace hk {

class Button;
class Image;
class Slider;
class Text;

/// The card that shows the chosen upgrade and sells it, one step of a level at a time.
///
/// A payment is decided from the profile and stored whole before it returns. The bar only catches up afterwards.
class UpdatesBehaviour : public Component {
public:
    void SetDataCard(std::string_view type, int upgradeid, bool statActive);
    /// For coins or a discount that came from elsewhere. It waits for a step that is still being shown.
    void RefreshPrice();
    /// Flips the card over to its new picture.
    void AnimationCard();
    void changeOrderInLayerButton(int layer);

    void PaytoUpgrade();
    void animationButton(Button& buttonToUse);

    /// Unlocks the stat that follows `id`, and returns it. What has no follower gives `speed`.
    static ProfileNames::stats getStatToUnlock(std::string_view id);

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnStart() override;

private:
    void ReadProfile();
    bool IsAtTopLevel() const { return currentLevel > numberUpgrades; }
    int PriceToPay() const { return activeDiscount ? discountCost : splitCost; }

    bool haveDiscount() const;
    void SetCost();
    void setSlider();
    void ShowLevel();
    void ShowSteps();
    void ShowPicture();
    void SetPayable(bool payable);

    void CompleteUpgradeLesson();
    void SpendCoins();
    void changeSliderValue();
    void RaiseLevel();
    void CelebrateLevel();
    static void unlockStat(std::string_view currentId);
    void analiticUpgrade(int level) const;

    Ref<Text> UpgradeText, NameUpgrade, descriptionUpgrade;
    Ref<Image> ImageUpgrade;
    Ref<Text> CostText, LevelText;
    Ref<Slider> SliderLevel;
    Ref<Text> sliderText, nextLevel;
    Ref<Node> SliderLevelContainer;
    Ref<Node> specialBackgound, statBackground;
    Ref<Node> fillBarPosition;
    Ref<Button> upgradeButton;
    Ref<Image> disableButton;
    Ref<Node> discountObject;
    Ref<Text> costWithDiscount;

    std::string NameCurrentUpgrade;
    int upgradeID = 0;
    bool isStat = true;
    std::string pathImage;

    // What `ReadProfile` found.
    /// Counted from 1, as it is shown.
    int currentLevel = 1;
    /// The top level, counted from 0.
    int numberUpgrades = 0;
    /// The level's steps, and how many of them are paid.
    int divisor = 1;
    int valueSlider = 0;
    /// The price of the level, of one step, and of that step with its discount.
    int upgradeCost = 0;
    int splitCost = 0;
    int discountCost = 0;
    bool activeDiscount = false;

    /// The bar on its way to a step that has just been paid.
    Tween paidStep;
};

} // namespace hk
