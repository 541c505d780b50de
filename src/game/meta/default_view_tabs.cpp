// The home screen's two tabs of upgrades, and their badges.
#include "engine/prelude.h"
#include "engine/ui/toggle.h"
#include "game/data/database.h"
#include "game/meta/default_view.h"
#include "game/meta/upgrades/specials_behaviour.h"
#include "game/meta/upgrades/stats_behaviour.h"
#include "game/meta/upgrades/updates_behaviour.h"
#include "game/run/game.h"
#include "game/screens/effects/vfx_manager.h"
#include "game/services/audio/sfx_manager.h"

namespace hk {
namespace {

constexpr float kChosenTabScale = 1.05F;
constexpr float kSwitchTime = 0.3F;

// A tab's badge and the reminder go by how many of its upgrades can be bought now, so each one that can is
// counted, whatever comes after it.
void Count(int& affordable, bool isAffordable)
{
    affordable += isAffordable ? 1 : 0;
}

// Running tweens are stopped first, because one still under way would overwrite the scale on its
// next step.
void SetScaleAtOnce(Node& node, float scale)
{
    tween::Kill(node);
    node.SetLocalScale(scale);
}

} // namespace

// Does nothing while the tab's toggle is already on. The toggle's state is only read: neither this
// method nor SwitchTab changes it.
void DefaultView::ShowPlayerView()
{
    if (playerToogle->IsOn()) {
        return;
    }
    UpdateNotificationStats();
    DefaultState(/*isDefault=*/false);
    SwitchTab(*playerToogle, *playerContainer, *specialToogle, *specialContainer);
    tween::PunchScale(playerToogle->GetNode(), Vec3(0.15F), kSwitchTime, 5).SetEase(Ease::OutCubic);
}

void DefaultView::ShowSpecialView()
{
    if (specialToogle->IsOn()) {
        return;
    }
    // Opening the tab completes this step, however the player got here. It is stored before the
    // switch because HintAtMoneySpecial, which runs once the container has grown, tests it.
    DataBase::SetTutorialDone(DataBase::Tutorials::SpecialView);
    UpdateNotificationSpecials();
    DefaultSpecial();
    SwitchTab(*specialToogle, *specialContainer, *playerToogle, *playerContainer).OnComplete(this, [this] {
        HintAtMoneySpecial();
    });
    tween::PunchScale(specialToogle->GetNode(), Vec3(0.2F), kSwitchTime, 8).SetEase(Ease::OutCubic);
}

// The chosen tab grows to 1.05 in 0.15 s and its container to full size in 0.3 s. The returned
// tween is the container's, so a caller can wait until the buttons stand at full size.
Tween DefaultView::SwitchTab(Toggle& tab, Node& container, Toggle& otherTab, Node& otherContainer)
{
    Vfx().InstantiateParticle(Vfx().UI_Button_ViewSwitch, tab.GetNode().Position());
    Sfx().multipleSelectEvent.Post(GetNode());
    tween::Scale(tab.GetNode(), kChosenTabScale, kSwitchTime / 2);
    SetScaleAtOnce(otherTab.GetNode(), 1);
    container.SetActive(true);
    otherContainer.SetActive(false);
    // The hidden container is left at scale 0 so that it grows from nothing when its tab is next
    // chosen.
    SetScaleAtOnce(otherContainer, 0);
    return tween::Scale(container, 1, kSwitchTime);
}

void DefaultView::DefaultState(bool isDefault)
{
    DiselectButtons(/*isStat=*/true);
    stats.front()->SetChosen(true);
    stats.front()->UpdateCardInformation(isDefault);
}

void DefaultView::DefaultSpecial()
{
    DiselectButtons(/*isStat=*/false);
    specials.front()->SetChosen(true);
    specials.front()->UpdateCardInformation();
}

// Clears one kind only, so the other tab keeps its choice. The lambda is generic because the two
// arrays differ in element type and length.
void DefaultView::DiselectButtons(bool isStat)
{
    const auto clear = [](const auto& buttons) {
        for (const auto& button : buttons) {
            button->SetChosen(false);
        }
    };
    isStat ? clear(stats) : clear(specials);
}

void DefaultView::unlockStatAction(ProfileNames::stats idstat)
{
    for (const Ref<StatsBehaviour>& stat : stats) {
        if (stat->idStat == idstat) {
            stat->unlockAnimation();
            stat->EnabledisableNotification();
        }
    }
}

// Both tallies must be fresh before ActiveNotificationsPlayerSpecials reads them.
void DefaultView::refreshNotifications()
{
    UpdateNotificationStats();
    UpdateNotificationSpecials();
    ActiveNotificationsPlayerSpecials();
    RefreshCard();
}

void DefaultView::RefreshCard()
{
    cardInformation->RefreshPrice();
}

void DefaultView::UpdateNotificationStats()
{
    // Count only adds, so the tally has to start from zero on each pass; otherwise what
    // CountStatforUpdate reports would pile up on the previous total.
    numberStatsActive = 0;
    for (const Ref<StatsBehaviour>& stat : stats) {
        stat->GetInformationStat();
    }
}

void DefaultView::UpdateNotificationSpecials()
{
    numberSpecialActive = 0;
    for (const Ref<SpecialsBehaviour>& special : specials) {
        special->GetInformationSpecial();
    }
}

void DefaultView::CountStatforUpdate(bool isactive)
{
    Count(numberStatsActive, isactive);
}

void DefaultView::CountSpecialforUpdate(bool isactive)
{
    Count(numberSpecialActive, isactive);
}

// A tab's badge is hidden while that tab is open, but the stored sum ignores which one is open:
// with 2 stats and 1 special affordable, 3 is stored.
void DefaultView::ActiveNotificationsPlayerSpecials()
{
    notificationPlayer->SetActive(numberStatsActive > 0 && !playerToogle->IsOn());
    notificationSpecials->SetActive(numberSpecialActive > 0 && !specialToogle->IsOn());
    DataBase::SetUpgradesAvailable(numberStatsActive + numberSpecialActive);
}

} // namespace hk
