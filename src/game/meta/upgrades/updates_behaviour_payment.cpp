// Paying for an upgrade, and what a new level brings.
#include "engine/prelude.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/data/database.h"
#include "game/meta/default_view.h"
#include "game/meta/header_behaviour.h"
#include "game/meta/menu.h"
#include "game/meta/upgrades/updates_behaviour.h"
#include "game/run/game_control.h"
#include "game/screens/effects/vfx_manager.h"
#include "game/services/audio/sfx_manager.h"

#include <map>

namespace hk {
namespace {

using Stat = ProfileNames::stats;
using Tutorials = ProfileNames::Tutorials;

/// The first level of each unlocks the next.
constexpr std::array kStatChain{Stat::bounce, Stat::speed, Stat::gauge, Stat::coins, Stat::shield, Stat::luck};

const std::map<std::string_view, Tutorials> kLessons{
    {"bounce", Tutorials::BounceUpgrade},
    {"speed", Tutorials::SpeedUpgrade},
    {"money", Tutorials::MoneyUpgrade},
};

// `analiticUpgrade` looks ids up here with `at`, which throws for a missing key, so an upgrade
// that can be bought needs an entry.
const std::map<std::string_view, void (AnalyticsWrappers::*)()> kFirstLevelEvents{
    {"coins", &AnalyticsWrappers::GA_UA_Upgrade_Money},     {"luck", &AnalyticsWrappers::GA_UA_Upgrade_Luck},
    {"shield", &AnalyticsWrappers::GA_UA_Upgrade_Shield},   {"gauge", &AnalyticsWrappers::GA_UA_Upgrade_Speedometer},
    {"speed", &AnalyticsWrappers::GA_UA_Upgrade_Speed},     {"bounce", &AnalyticsWrappers::GA_UA_Upgrade_Bounce},
    {"airplane", &AnalyticsWrappers::GA_UA_Upgrade_Plane},  {"bomb", &AnalyticsWrappers::GA_UA_Upgrade_Bomb},
    {"jetPack", &AnalyticsWrappers::GA_UA_Upgrade_Jetpack}, {"money", &AnalyticsWrappers::GA_UA_Upgrade_MoneyMonster},
    {"rainbow", &AnalyticsWrappers::GA_UA_Upgrade_Rainbow}, {"spaceship", &AnalyticsWrappers::GA_UA_Upgrade_Ship},
    {"spider", &AnalyticsWrappers::GA_UA_Upgrade_Spider},   {"wingsuit", &AnalyticsWrappers::GA_UA_Upgrade_wingsuit},
};

} // namespace

// Each press starts from a new reading of the profile, not from what the card shows. It ends in
// one of three ways: nothing left to buy, one step charged, or a level raised that was already
// paid for.
void UpdatesBehaviour::PaytoUpgrade()
{
    CompleteUpgradeLesson();
    ReadProfile();
    if (IsAtTopLevel()) {
        SetPayable(false);
    } else if (valueSlider < divisor) {
        SpendCoins();
    } else {
        // Every step is paid for, so the level is owed.
        RaiseLevel();
        // No bar is moving in this case, so there is no completion to call this later.
        CelebrateLevel();
    }
}

// The lesson is done at the first press, even when the coins turn out not to cover the step.
void UpdatesBehaviour::CompleteUpgradeLesson()
{
    const auto lesson = kLessons.find(NameCurrentUpgrade);
    if (lesson != kLessons.end() && !DataBase::IsTutorialDone(lesson->second)) {
        DataBase::SetTutorialDone(lesson->second);
        changeOrderInLayerButton(menu_order::kHome);
        Home().ActivePlayTutorial();
    }
}

void UpdatesBehaviour::SpendCoins()
{
    // The button is blocked before anything is charged, so that a second press cannot come while
    // the bar moves. `SetCost` decides on it again when the bar arrives.
    SetPayable(false);
    if (DataBase::GetCoins() >= PriceToPay()) {
        DataBase::spendCoins(PriceToPay());
        if (activeDiscount) {
            DataBase::usedDiscount(NameCurrentUpgrade);
            discountObject->SetActive(false);
        }
        // The step is stored here, ahead of the refresh below, so badges are worked out from the
        // new step and the coins that remain.
        changeSliderValue();
        TopBar().UpdateCoinData();
    }
    Home().refreshNotifications();
}

void UpdatesBehaviour::changeSliderValue()
{
    // The profile gets the step before the bar moves. On a level of two steps the first payment
    // stores 1, and `SetCost` follows after 0.3 seconds. The second reaches 2, so the level is
    // raised at once and only the celebration waits for the bar.
    DataBase::SetLevelStatus(NameCurrentUpgrade, ++valueSlider);
    ShowSteps();
    tween::Kill(*SliderLevel);
    paidStep = SliderLevel->TweenValue(static_cast<float>(valueSlider), 0.3F).SetEase(Ease::OutQuint);
    if (valueSlider < divisor) {
        paidStep.OnComplete(this, [this] { SetCost(); });
    } else {
        paidStep.OnComplete(this, [this] { CelebrateLevel(); });
        // `paidStep` is already running here, so a `RefreshPrice` that comes during the raise is
        // held off and the card keeps the old level until `CelebrateLevel`.
        RaiseLevel();
    }
}

void UpdatesBehaviour::RaiseLevel()
{
    // `currentLevel` is one more than the stored level, which is just the number to store now:
    // from level 0 it is 1. The field itself stays as it was until the next `ReadProfile`.
    const int levelsBought = currentLevel;
    DataBase::SetLevelStatus(NameCurrentUpgrade, 0);
    DataBase::SetNumUpgrade(NameCurrentUpgrade, levelsBought);
    if (levelsBought == 1) {
        unlockStat(NameCurrentUpgrade);
    }
    analiticUpgrade(levelsBought);
    DataBase::SetUpgradesOwner();
    DataBase::CheckUpgradesCounter(isStat);
    Home().refreshNotifications();
}

void UpdatesBehaviour::CelebrateLevel()
{
    // This reads the raised level from the profile, so it has to run before the level and the bar
    // are drawn.
    SetCost();
    ShowLevel();
    setSlider();
    Vfx().InstantiateParticle(Vfx().UI_Level_LevelUp, LevelText->GetNode().Position());
    Sfx().levelUpEvent.Post(GetNode());
}

void UpdatesBehaviour::unlockStat(std::string_view currentId)
{
    Home().unlockStatAction(getStatToUnlock(currentId));
}

Stat UpdatesBehaviour::getStatToUnlock(std::string_view id)
{
    // Starting at 1 keeps `link - 1` inside the chain. "bounce" matches at link 1, so `speed` is
    // stored as unlocked and returned. The fallback below stores nothing.
    for (std::size_t link = 1; link < kStatChain.size(); ++link) {
        if (EnumName(kStatChain[link - 1]) == id) {
            DataBase::AddUnlockStats(kStatChain[link]);
            return kStatChain[link];
        }
    }
    return Stat::speed;
}

void UpdatesBehaviour::analiticUpgrade(int level) const
{
    const auto report = isStat ? &AnalyticsWrappers::GA_upgradesPlayer : &AnalyticsWrappers::GA_upgradesSpecials;
    (Game().*report)(upgradeID, NameCurrentUpgrade, level, DataBase::GetMaxDistance(), DataBase::GetGamesPlayed());
    if (level == 1) {
        (Game().*kFirstLevelEvents.at(NameCurrentUpgrade))();
    }
}

} // namespace hk
