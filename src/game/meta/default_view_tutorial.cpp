// The menu's tutorial: a ladder of stored steps that decides what the hand points at next.
#include "engine/prelude.h"
#include "engine/ui/image.h"
#include "game/data/database.h"
#include "game/meta/default_view.h"
#include "game/meta/header_behaviour.h"
#include "game/meta/menu.h"
#include "game/meta/upgrades/updates_behaviour.h"
#include "game/meta/upgrades/upgrade_prices.h"
#include "game/run/game_control.h"

namespace hk {
namespace {

using enum ProfileNames::Tutorials;
using enum ProfileNames::handPostion;

constexpr int kCoinsForBounce = 100;
// Goes only with the rung that comes before SelectSpeed; once speed has been selected, the next
// rung grants nothing.
constexpr int kCoinsForSpeed = 200;
// The test is a strict greater-than, so the lesson can first appear at a session count of 3.
constexpr int kSessionsBeforeGiftLesson = 2;
constexpr int kIdleGeneratorWorld = 2;

// One step of the ladder: whether its turn has come, and the method that presents it, held as a
// member pointer and called on the view that built the ladder.
struct Rung {
    bool isDue;
    void (DefaultView::*show)();
    /// Granted each time the rung shows, so that the purchase it forces can always be made.
    int coins = 0;
};

/// A purchase that the tutorial leads to, and the step that pressing Play after it completes.
constexpr std::pair<ProfileNames::Tutorials, ProfileNames::Tutorials> kPlaySteps[] = {
    {BounceUpgrade, FirstPlay},
    {SpeedUpgrade, SecondPlay},
    {Booster_SmashBuy, PlayBooster},
    {MoneyUpgrade, SpecialPlay},
    {Booster_RaquetBuy, PlayRaquetBooster},
    {Booster_CameraBuy, PlayCameraBooster},
};

} // namespace

// Array order is priority: the first due rung wins. Every condition is worked out before the
// search, so the coins, which could affect later checks, are granted only after a rung has been
// chosen.
bool DefaultView::setTutorials()
{
    const bool raquetIsReady = DataBase::IsTutorialDone(Notif_Booster_RaquetReady);
    const bool cameraIsReady = DataBase::IsTutorialDone(Notif_Booster_CameraReady);
    const bool idleIsReady =
        DataBase::IsTutorialDone(Notif_Idle_Generator) && DataBase::GetMaxMapUnlocked() >= kIdleGeneratorWorld;
    // The hand must never point at what cannot be used, and a lesson teaches the first level, which its coins pay for.
    // Only a damaged profile holds levels of bounce with speed still locked, levels bought before their lesson, or the
    // generator taught but not revealed.
    const bool canBuyBounce = IsFirstLevelForSale(ProfileNames::stats::bounce);
    const bool canBuySpeed =
        DataBase::isUnlockStat(ProfileNames::stats::speed) && IsFirstLevelForSale(ProfileNames::stats::speed);
    const bool canBuyMoney = IsFirstLevelForSale(ProfileNames::specials::money);
    // Where a lesson has a select step and a purchase step, the rung for selecting also requires
    // that the purchase is not done. With SpeedUpgrade done but SelectSpeed not, both speed rungs
    // are passed over and the ladder goes on to SecondPlay instead of sending the player back.
    const Rung ladder[] = {
        {canBuyBounce && IsStepDue(FirstUpg_Description, BounceUpgrade), &DefaultView::ActiveUpgradeTutorial,
         kCoinsForBounce},
        {IsStepDue(BounceUpgrade, FirstPlay), &DefaultView::ActivePlayTutorial},

        {canBuySpeed && IsStepDue(SecondUpg_Description, SelectSpeed) && !DataBase::IsTutorialDone(SpeedUpgrade),
         &DefaultView::PointAtSpeed, kCoinsForSpeed},
        {canBuySpeed && IsStepDue(SelectSpeed, SpeedUpgrade), &DefaultView::PointAtSpeed},
        {IsStepDue(SpeedUpgrade, SecondPlay), &DefaultView::ActivePlayTutorial},

        {IsStepDue(Notif_Booster_SmashReady, AddBoosterSmash) && !DataBase::IsTutorialDone(Booster_SmashBuy),
         &DefaultView::PointAtAddBooster},
        {IsStepDue(AddBoosterSmash, Booster_SmashBuy), &DefaultView::PointAtAddBooster},
        {IsStepDue(Booster_SmashBuy, PlayBooster), &DefaultView::ActivePlayTutorial},

        {canBuyMoney && IsStepDue(Notif_Special_Upgrade, SpecialView), &DefaultView::PointAtSpecials},
        {canBuyMoney && IsStepDue(SpecialView, SelectMoneySpecial) && !DataBase::IsTutorialDone(MoneyUpgrade),
         &DefaultView::PointAtSpecials},
        {canBuyMoney && IsStepDue(SelectMoneySpecial, MoneyUpgrade), &DefaultView::PointAtSpecials},
        {IsStepDue(MoneyUpgrade, SpecialPlay), &DefaultView::ActivePlayTutorial},

        {DataBase::IsTutorialDone(SpecialPlay) && IsGiftLessonDue(), &DefaultView::PointAtGift},

        {IsStepDue(Notif_Booster_RaquetReady, AddBoosterRaquet) && !DataBase::IsTutorialDone(Booster_RaquetBuy),
         &DefaultView::PointAtAddBooster},
        {raquetIsReady && IsStepDue(AddBoosterRaquet, Booster_RaquetBuy), &DefaultView::PointAtAddBooster},
        {raquetIsReady && IsStepDue(Booster_RaquetBuy, PlayRaquetBooster), &DefaultView::ActivePlayTutorial},

        {IsStepDue(Notif_Booster_CameraReady, AddBoosterCamera) && !DataBase::IsTutorialDone(Booster_CameraBuy),
         &DefaultView::PointAtAddBooster},
        {cameraIsReady && IsStepDue(AddBoosterCamera, Booster_CameraBuy), &DefaultView::PointAtAddBooster},
        {cameraIsReady && IsStepDue(Booster_CameraBuy, PlayCameraBooster), &DefaultView::ActivePlayTutorial},

        {idleIsReady && !DataBase::IsTutorialDone(unlockIdleGenerator) &&
             !DataBase::IsTutorialDone(CompleteIdleGenerator),
         &DefaultView::RevealIdleGenerator},
        {idleIsReady && IsStepDue(unlockIdleGenerator, CompleteIdleGenerator), &DefaultView::RevealIdleGenerator},
    };

    const auto* rung = std::find_if(std::begin(ladder), std::end(ladder), [](const Rung& each) { return each.isDue; });
    if (rung == std::end(ladder)) {
        return false;
    }
    GrantLessonCoins(rung->coins);
    // Lowers the card's button, which an earlier rung may have raised. This has to come before the
    // rung is shown, because ActiveUpgradeTutorial raises the same button.
    cardInformation->changeOrderInLayerButton(menu_order::kHome);
    (this->*rung->show)();
    return true;
}

// An upgrade qualifies only at level 0 and with a next price found, so the catalogue has to be
// loaded before the ladder or the money hint is worked out.
bool DefaultView::IsFirstLevelForSale(StoredName id) const
{
    return DataBase::GetNumUpgrade(id) == 0 && NextStepPrice(upgradesInformation, id).has_value();
}

// Data collection is required because the free gift sits on the video card, which GiftView hides
// without it.
bool DefaultView::IsGiftLessonDue()
{
    return !DataBase::IsTutorialDone(GiftDunekind) && DataBase::GetUserSessions() > kSessionsBeforeGiftLesson &&
           Game().allowDataCollection;
}

// Each pair is tested on its own, so the table's order does not matter and one call can complete
// several steps. Play's button goes back to kHome, undoing the raise in ActivePlayTutorial.
void DefaultView::MarkPlaySteps()
{
    for (const auto& [purchase, step] : kPlaySteps) {
        if (IsStepDue(purchase, step)) {
            DataBase::SetTutorialDone(step);
            ChangeOrdeInLayer(*playButton, menu_order::kHome);
        }
    }
}

// Shows the panel and places the hand, nothing more: raising the control that the hand points at
// is left to the caller.
void DefaultView::ActivateTutorial(const Node& anchor, ProfileNames::handPostion handPosition)
{
    ActivePanelTutorial();
    PointHandAt(anchor, handPosition);
}

void DefaultView::ActivePanelTutorial()
{
    tutorialPanel->SetActive(true);
}

// Hides the panel only. Orders raised by a lesson stay as they are and have to be put back
// separately, as MarkPlaySteps does for Play and GiftView for its video card.
void DefaultView::DisableTutorial()
{
    tutorialPanel->SetActive(false);
}

void DefaultView::ChangeOrdeInLayer(Node& element, int layer)
{
    SetMenuOrder(element, layer);
}

void DefaultView::ActivePlayTutorial()
{
    ActivateTutorial(*playPosition, middleRight);
    ChangeOrdeInLayer(*playButton, menu_order::kRaised);
}

void DefaultView::ActiveUpgradeTutorial()
{
    ActivateTutorial(*upgradeTutorialPosition, topRight);
    cardInformation->changeOrderInLayerButton(menu_order::kRaised);
}

void DefaultView::PointAtSpeed()
{
    ActivateTutorial(*speedPosition, topLeft);
    ChangeOrdeInLayer(*speedButton, menu_order::kRaised);
}

// Serves the smash, raquet and camera rungs alike. The control belongs to the top bar, so it is
// raised through TopBar().
void DefaultView::PointAtAddBooster()
{
    ActivateTutorial(*addBoosterPosition, topLeft);
    TopBar().changeOrderInLayerButton(menu_order::kRaised);
}

// Leads only as far as the tab, even when SpecialView is already done; once the tab has opened,
// HintAtMoneySpecial moves the hand on to the money special.
void DefaultView::PointAtSpecials()
{
    ActivateTutorial(*specialPosition, topLeft);
    ChangeOrdeInLayer(*specialButton, menu_order::kRaised);
}

void DefaultView::PointAtGift()
{
    ActivateTutorial(*giftPosition, middleRight);
    ChangeOrdeInLayer(*giftButton, menu_order::kRaised);
}

void DefaultView::HintAtMoneySpecial()
{
    // Like the ladder's rungs, the hint leads only to a first level that can still be bought.
    if (IsStepDue(SpecialView, MoneyUpgrade) && IsFirstLevelForSale(ProfileNames::specials::money)) {
        // The tab's button gives up the kRaised order that PointAtSpecials gave it, since the
        // money button is now the one to press.
        ChangeOrdeInLayer(*specialButton, menu_order::kAboveHome);
        ActivateTutorial(*moneyPosition, topLeft);
        ChangeOrdeInLayer(*moneyButton, menu_order::kRaised);
    }
}

// Both idle rungs run this, so the reveal is replayed until CompleteIdleGenerator is done. The
// panel goes up at once, while the generator and the hand wait for the shake to end.
void DefaultView::RevealIdleGenerator()
{
    constexpr float kDelay = 0.1F;
    ActivePanelTutorial();
    tween::PunchRotation(*placeHolderGenerator, {0, 0, 3}, 0.4F, 8)
        .SetDelay(kDelay)
        .SetEase(Ease::OutQuint)
        .OnComplete(this, [this] {
            ChangeOrdeInLayer(*idleGenerator, menu_order::kRaised);
            idleGenerator->SetActive(true);
            ActivateTutorial(*idlePosition, topRight);
            // Stored only when the shake has completed: a reveal cut short leaves the step open,
            // and the first idle rung shows it again.
            DataBase::SetTutorialDone(unlockIdleGenerator);
        });
    FlashWhite(*shine, kDelay, *placeHolderGenerator);
}

} // namespace hk
