/*
 * Shows one special as a card button, with its lock, its level bar and its notification, and puts
 * its details on the information card when chosen. `GetInformationSpecial` refreshes the button;
 * it must read the level count before `UpdateSlider`, which divides by it.
 */
#include "game/meta/upgrades/specials_behaviour.h"

#include "engine/prelude.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "game/data/database.h"
#include "game/meta/default_view.h"
#include "game/meta/menu.h"
#include "game/meta/upgrades/updates_behaviour.h"

namespace hk {
namespace {
constexpr int kCoinsForChoosingMoney = 1000;
}

HK_COMPONENT(SpecialsBehaviour);

void SpecialsBehaviour::Describe(Fields& fields)
{
    UpgradeButton::Describe(fields);
    HK_FIELDS(fields, idSpecial, levelSlider);
    fields.Field("specialButton", toggle);
    fields.Field("specialImage", picture);
    HK_ACTIONS(fields, UpdateCardInformation);
}

bool SpecialsBehaviour::IsUnlocked() const
{
    return DataBase::isUnlockSpecial(idSpecial);
}

void SpecialsBehaviour::GetInformationSpecial()
{
    ShowLock(!IsUnlocked());
    numberleves = ReadLevel();
    UpdateSlider();
    EnabledisableNotification();
}

void SpecialsBehaviour::UpdateSlider()
{
    // The bar stays empty until a level has been bought.
    const int shownLevel = currentLevel == 0 ? 0 : currentLevel + 1;
    // One step is the bar's maximum divided by `numberleves`: with 5 levels and a `currentLevel`
    // of 1 the bar goes to 2 of 5 steps, with 4 it is full.
    levelSlider->TweenValue(levelSlider->MaxValue() / static_cast<float>(numberleves) * static_cast<float>(shownLevel),
                            0.2F);
}

void SpecialsBehaviour::ReportToTab(bool isAffordable)
{
    Home().CountSpecialforUpdate(isAffordable);
}

void SpecialsBehaviour::UpdateCardInformation()
{
    if (!toggle->interactable) {
        return;
    }
    // The lesson completes just when the money special is chosen while its node is raised.
    if (idSpecial == DataBase::specials::money && IsRaised(GetNode())) {
        CompleteChoiceLesson(DataBase::Tutorials::SelectMoneySpecial, kCoinsForChoosingMoney);
    }
    cardInformation->SetDataCard(Id(), static_cast<int>(idSpecial), /*statActive=*/false);
    AnimateChoice();
}

} // namespace hk
