/*
 * Drives one stat's button: it takes lock and level from the profile, fills the shared card when
 * the stat is chosen and plays the reveal when it is unlocked. `isSelect` links these paths.
 * `UpdateCardInformation` sets it, while `ReportToTab` and `hideNotification` can clear it, which
 * lets the next choice fill the card again.
 */
#include "game/meta/upgrades/stats_behaviour.h"

#include "engine/prelude.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/data/database.h"
#include "game/meta/default_view.h"
#include "game/meta/menu.h"
#include "game/meta/upgrades/updates_behaviour.h"

namespace hk {
namespace {
constexpr int kCoinsForChoosingSpeed = 100;
}

HK_COMPONENT(StatsBehaviour);

void StatsBehaviour::Describe(Fields& fields)
{
    UpgradeButton::Describe(fields);
    HK_FIELDS(fields, idStat, toggle, shine, levelText);
    fields.Field("statImage", picture);
    HK_ACTIONS(fields, UpdateCardInformation);
}

bool StatsBehaviour::IsUnlocked() const
{
    return DataBase::isUnlockStat(idStat);
}

void StatsBehaviour::GetInformationStat()
{
    SetLocked(!IsUnlocked());
    ReadLevel();
    // The level counts from 0 and is shown from 1, so a stored level of 0 reads "1".
    levelText->text = std::to_string(currentLevel + 1);
    EnabledisableNotification();
}

void StatsBehaviour::SetLocked(bool locked)
{
    ShowLock(locked);
    GetNode().Get<EventTrigger>().SetEnabled(!locked);
    levelText->GetNode().Parent()->SetActive(!locked);
}

void StatsBehaviour::ReportToTab(bool isAffordable)
{
    isSelect = isSelect && !isAffordable;
    Home().CountStatforUpdate(isAffordable);
}

void StatsBehaviour::hideNotification()
{
    isSelect = isSelect && !toggle->IsOn();
    UpgradeButton::hideNotification();
}

void StatsBehaviour::UpdateCardInformation(bool isDefault)
{
    if (idStat == DataBase::stats::speed && IsRaised(GetNode())) {
        CompleteChoiceLesson(DataBase::Tutorials::SelectSpeed, kCoinsForChoosingSpeed);
    }
    // A default call gets past this check, so it fills the card even while `isSelect` is set.
    if (isSelect && !isDefault) {
        return;
    }
    isSelect = true;
    cardInformation->SetDataCard(Id(), static_cast<int>(idStat), /*statActive=*/true);
    if (!isDefault) {
        AnimateChoice();
    }
}

void StatsBehaviour::unlockAnimation()
{
    if (!IsUnlocked()) {
        return;
    }
    constexpr float kRevealTime = 0.2F;
    tween::Complete(GetNode());
    // The lock opens only when the punch ends, after 0.4 seconds. The tint waits 0.2 and runs 0.2,
    // so the shine goes off at that same moment.
    tween::PunchRotation(GetNode(), {0, 0, 20}, 0.4F).SetEase(Ease::OutQuint).OnComplete(this, [this] {
        UnlockStat();
    });
    FlashWhite(*shine, 0, *lockImage);
    tween::Tint(*picture, kWhite, kRevealTime).SetDelay(kRevealTime).OnComplete(this, [this] {
        shine->GetNode().SetActive(false);
    });
}

} // namespace hk
