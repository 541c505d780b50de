/*
 * Shows the daily ladder and leads a claim from the button to the tile. claimReward only locks the
 * button and asks for the video; getReward then starts the current tile's animation, at whose end
 * the tile grants the reward and closes the window. OnDisable makes the button ready for the next
 * opening.
 */
#include "game/meta/daily/dailyreward_view.h"

#include "engine/prelude.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/data/database.h"
#include "game/meta/daily/daily_day_behaviour.h"
#include "game/run/game_control.h"
#include "game/screens/ui_tweens.h"
#include "game/services/ads/ad_manager.h"
#include "game/services/audio/sfx_manager.h"

namespace hk {
namespace {

void ScaleButtonIn(Node& button, float delay)
{
    tween::Scale(button, 1, 0.15F).SetDelay(delay).SetEase(Ease::OutCubic).OnComplete(&button, [&button] {
        tween::PunchScale(button, Vec3(0.05F), 0.1F, 5);
    });
}

} // namespace

HK_COMPONENT(DailyrewardView);

void DailyrewardView::Describe(Fields& fields)
{
    BaseView::Describe(fields);
    HK_FIELDS(fields, window, closeButton, panelWindow, daysReward, shine, claimButton, disableButton);
    HK_ACTIONS(fields, claimReward);
}

void DailyrewardView::OnEnable()
{
    DataBase::UpdateDateDailyClaim();
    WindowAnimation(*window, *closeButton, *panelWindow);
    UpdateDaysClaim();
}

void DailyrewardView::OnDisable()
{
    if (!window) {
        return; // The scene is unloading.
    }
    HideAtOnce(claimButton->GetNode());
    // Undoes the lock from claimReward, even if no reward came of the video.
    SetClaimable(true);
}

void DailyrewardView::WindowAnimation(Node& windowNode, Node& closeNode, Image& panel)
{
    ScaleWindowIn(windowNode, panel);
    Sfx().windowOpenEvent.Post(GetNode());
    ScaleButtonIn(closeNode, 0.6F);
    ScaleButtonIn(claimButton->GetNode(), 0.5F);
}

void DailyrewardView::CloseView()
{
    CloseAnimationView(*window, *panelWindow, /*noHaveMoney=*/false);
}

// With today at 2, tiles 0 and 1 look claimed, tile 2 gets the shine, and every tile but 2 shows
// its lock images. From 7 on, all tiles look claimed and the shine stays where it was.
void DailyrewardView::UpdateDaysClaim()
{
    const int today = DataBase::getDailyReward();
    for (int day = 0; day < kDayCount; ++day) {
        DailyDayBehaviour& tile = *daysReward[day];
        tile.SetData();
        if (day < today) {
            tile.ClaimReward();
        }
        tile.ShowLockImage(day != today);
        if (day == today) {
            shine->SetLocalPosition(tile.GetNode().LocalPosition());
        }
    }
}

void DailyrewardView::SetClaimable(bool claimable)
{
    claimButton->interactable = claimable;
    disableButton->SetActive(!claimable);
}

void DailyrewardView::claimReward()
{
    Sfx().coinsEvent.Post(claimButton->GetNode());
    SetClaimable(false);
    Game()._adManager->ShowVideoAd(AdManager::videoPlacement::dailyReward, {});
}

void DailyrewardView::getReward()
{
    // Read before setDailyReward is called below. The tile gets its own copy, which it still needs
    // when its animation ends and the grant is made.
    const int day = DataBase::getDailyReward();
    log::Note("Day : {}", day);
    daysReward.at(day)->AnimationClaim(day);
    DataBase::setDailyReward();
}

} // namespace hk
