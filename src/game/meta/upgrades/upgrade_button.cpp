/*
 * Holds what the upgrade buttons share: lock, badge, discount tag and the effects of being chosen.
 * Subclasses give the id, the lock rule and the way a result is reported, and the code here calls
 * them through `Id`, `IsUnlocked` and `ReportToTab`. Level and price are looked up by id in the
 * home screen's catalogue, so an id without prices there throws.
 */
#include "game/meta/upgrades/upgrade_button.h"

#include "engine/prelude.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"
#include "game/data/database.h"
#include "game/meta/default_view.h"
#include "game/meta/menu.h"
#include "game/meta/upgrades/updates_behaviour.h"
#include "game/meta/upgrades/upgrade_prices.h"
#include "game/run/game.h"
#include "game/screens/effects/vfx_manager.h"
#include "game/screens/ui_tweens.h"
#include "game/services/audio/sfx_manager.h"

namespace hk {
namespace {
constexpr Color kLockedTint = Color::FromBytes(0, 0, 0, 76);
}

void UpgradeButton::Describe(Fields& fields)
{
    HK_FIELDS(fields, cardInformation, notificationObject, lockImage, discountObject);
    HK_ACTIONS(fields, hideNotification);
}

void UpgradeButton::SetChosen(bool chosen)
{
    toggle->SetOn(chosen);
}

int UpgradeButton::ReadLevel()
{
    const std::span<const int> prices = PricesOf(Home().upgradesInformation, Id());
    currentLevel = StoredLevel(Id(), prices);
    return static_cast<int>(prices.size());
}

void UpgradeButton::ShowLock(bool locked)
{
    toggle->interactable = !locked;
    lockImage->SetActive(locked);
    picture->color = locked ? kLockedTint : kWhite;
}

bool UpgradeButton::haveDiscount()
{
    const bool isPending = DataBase::getDiscount(Id()) != 0;
    discountObject->SetActive(isPending);
    return isPending;
}

void UpgradeButton::EnabledisableNotification()
{
    // The tag is set before the lock is tested, so a locked upgrade can show a discount too.
    haveDiscount();
    if (!IsUnlocked()) {
        return;
    }
    // Even a step that costs nothing wears no badge while there are no coins.
    const bool isAffordable = DataBase::GetCoins() != 0 && IsAffordable(Home().upgradesInformation, Id());
    toggle->interactable = true;
    notificationObject->SetActive(isAffordable);
    ReportToTab(isAffordable);
}

void UpgradeButton::hideNotification()
{
    if (toggle->IsOn()) {
        notificationObject->SetActive(false);
        discountObject->SetActive(false);
    } else {
        // Coins may have changed while this upgrade was chosen, so the badge is worked out again
        // and not just switched back on.
        EnabledisableNotification();
    }
}

void UpgradeButton::CompleteChoiceLesson(ProfileNames::Tutorials step, int coins)
{
    GrantLessonCoins(coins);
    SetMenuOrder(GetNode(), menu_order::kHome);
    DataBase::SetTutorialDone(step);
    Home().ActiveUpgradeTutorial();
}

void UpgradeButton::AnimateChoice()
{
    Node& node = GetNode();
    PunchAndRewind(node, -0.15F, 0.3F, 8).SetEase(Ease::InCubic);
    Sfx().buttonEvent.Post(node);
    Vfx().InstantiateParticle(Vfx().UI_Button_SelectSkill, node.Position(), &node);
    cardInformation->AnimationCard();
    // The chosen button takes no second press. `EnabledisableNotification` frees it again, for one
    // when `hideNotification` finds the toggle off.
    toggle->interactable = false;
}

} // namespace hk
