/*
 * Drives the tournament's window along two separate paths. The milestone path reads progress from
 * `DataBase`: `getData` sets the target, `checkCadies` the claim button, and `ClaimReward` pays,
 * moves the progress on and runs both again. The ranking path starts in `OnEnable`, which covers
 * the table with a loader and sends the request; `getRaking` then polls for the entries, and lifts
 * the loader once they are in. Without `allowDataCollection` the ranking path does not run.
 */
#include "game/meta/tournament/tournament_view.h"

#include "engine/prelude.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/data/database.h"
#include "game/data/text_format.h"
#include "game/meta/default_view.h"
#include "game/meta/menu.h"
#include "game/meta/tournament/data_user_tournament_behaviour.h"
#include "game/meta/tournament/tournament_rewards.h"
#include "game/run/game_control.h"
#include "game/screens/behaviours/button_beats.h"
#include "game/screens/behaviours/shake_animation.h"
#include "game/screens/effects/vfx_manager.h"
#include "game/screens/localized_text.h"
#include "game/screens/online.h"
#include "game/screens/ui_controller.h"
#include "game/services/audio/sfx_manager.h"
#include "game/services/social/social_manager.h"

namespace hk {
namespace {

constexpr float kLoaderAlpha = 0.8F;

float Candies()
{
    return static_cast<float>(DataBase::GetCurrentCollectableItems());
}

} // namespace

HK_COMPONENT(TournamentView);

void TournamentView::Describe(Fields& fields)
{
    BaseView::Describe(fields);
    HK_FIELDS(fields, titleWindow, daysLeft, subtitleEvent, information, buttonClaim, titleTable, reward1, reward2,
              candyText, ranking, loader, timerLeft, amountCandies);
    HK_FIELDS(fields, rankingContent, amountCandiesSlider, candiesSlider, claimRewardButton, buttonRanking, rewardImage,
              disableClaimButton, handleSlider, disableRanking, giftBeat, window, closeButton, panelWindow,
              loaderRanking, dataUsers, userRanking);
    HK_ACTIONS(fields, ClaimReward, checkCadies, ShowRanking, ShowInfoTournament);
}

void TournamentView::OnCreate()
{
    rankingContent->SetActive(Game().allowDataCollection);
}

void TournamentView::OnStart()
{
    Localize({{titleWindow, "TI_Ranking_stPatrick's"},
              {daysLeft, "TE_EventInfo"},
              {subtitleEvent, "TE_NA_SeasonEvent_stPatrick's"},
              {information, "TE_DE_EventDescription_stPatrick's"},
              {titleTable, "TE_NA_Ranking_stPatrick's"},
              {candyText, "TE_EventInfo2_stPatrick's"},
              {ranking, "BU_Ranking"},
              {buttonClaim, "BU_Claim"},
              {reward1, "TI_Claim"},
              {reward2, "TI_Claim"}});
}

void TournamentView::OnEnable()
{
    if (Game().allowDataCollection) {
        // Each opening asks again, and the ranking waits under its loader until the answer. What an earlier opening
        // was told is not current, online or off, so it does not show faintly through the loader.
        ClearRanking();
        loaderRanking->GetNode().SetActive(true);
        disableRanking->SetActive(true);
        // Offline the button stays off and the loader stays up, as it is `getRaking` that undoes
        // both.
        buttonRanking->interactable = false;
        const bool isOnline = CanReachServices();
        loader->text = InGameText(isOnline ? "TE_Loading" : "TE_Noconnection");
        // The blinking in `getRaking` changes this alpha, so each opening sets it anew.
        loaderRanking->color.a = kLoaderAlpha;
        if (isOnline) {
            Game()._scoreReportmanager->GetFirstTen();
            StartRoutine(getRaking());
        }
    }
    WindowAnimation(*window, *closeButton, *panelWindow);
    // With no milestone left there is no target to measure against, and `getData` has hidden the
    // bar and the button.
    if (getData()) {
        candiesSlider->SetValue(Candies());
        checkCadies();
    }
}

void TournamentView::OnDisable()
{
    closeButton->SetLocalScale(0);
}

void TournamentView::CloseView()
{
    CloseAnimationView(*window, *panelWindow, /*noHaveMoney=*/false);
}

void TournamentView::setTimer()
{
    timerLeft->text = TournamentCountdownText();
}

bool TournamentView::getData()
{
    const TournamentMilestone* milestone = NextTournamentMilestone();
    if (milestone == nullptr) {
        amountCandiesSlider->SetActive(false);
        claimRewardButton->GetNode().SetActive(false);
        return false;
    }
    // The target and the label change here, while the bar's value is left to the caller:
    // `OnEnable` sets it at once, `ClaimReward` lets it run down first.
    candiesSlider->SetMaxValue(static_cast<float>(milestone->cadiesForReward));
    amountCandies->text =
        GroupedNumber(DataBase::GetCurrentCollectableItems()) + " / " + GroupedNumber(milestone->cadiesForReward);
    return true;
}

void TournamentView::checkCadies()
{
    SetClaimable(IsTournamentMilestoneReached());
}

// `handleSlider` and `disableClaimButton` show while the claim is out of reach; the beats, the
// shaking and the button's click come with a reachable one.
void TournamentView::SetClaimable(bool claimable)
{
    handleSlider->SetActive(!claimable);
    giftBeat->SetEnabled(claimable);
    rewardImage->Get<ShakeAnimation>().SetEnabled(claimable);
    claimRewardButton->GetNode().Get<ButtonBeats>().SetEnabled(claimable);
    claimRewardButton->interactable = claimable;
    disableClaimButton->SetActive(!claimable);
}

void TournamentView::ClaimReward()
{
    // This also rules out a null milestone, so the dereference below holds.
    if (!IsTournamentMilestoneReached()) {
        return;
    }
    // Refers into the constant table, so it still names the claimed milestone after
    // `SetClaimRewards` has moved the next one on.
    const TournamentMilestone& milestone = *NextTournamentMilestone();
    Node& button = claimRewardButton->GetNode();
    Sfx().coinsEvent.Post(button);
    milestone.prize.Grant(button);
    // Keeps the button off until `checkCadies` runs at the end of the bar's tween, so a second
    // click can't claim in between.
    SetClaimable(false);
    // The gift beats while the bar runs down, until the next milestone's state is known.
    giftBeat->SetEnabled(true);
    Vfx().InstantiateParticle(Vfx().Christmas_CandyPurchase, button.Position());
    DataBase::SetClaimRewards();
    // The surplus carries over: 900 candies at the milestone of 200 leave 700, which already
    // reaches the next one's 600, so `checkCadies` turns the button on again.
    DataBase::SetCurrentCollectableItems(DataBase::GetCurrentCollectableItems() - milestone.cadiesForReward);
    Home().HideNotificationTournament();

    if (getData()) {
        candiesSlider->TweenValue(0, 0.3F).SetEase(Ease::InBack).OnComplete(this, [this] {
            candiesSlider->SetValue(Candies());
            checkCadies();
        });
    }
}

Routine TournamentView::getRaking()
{
    constexpr float kBlinkTime = 0.4F;
    for (int index = 0; index < ScoreReportManager::kRanksShown; ++index) {
        // A slot that is already filled passes without a wait; an empty one is looked at again
        // after a second.
        while (!Game()._scoreReportmanager->userRanked[index]) {
            co_await Seconds(1);
            tween::Fade(*loaderRanking, 0.45F, kBlinkTime).SetEase(Ease::InQuad);
            // The fade back starts when the fade out ends, so a blink takes 0.8 s and is over
            // before the next one, a second later.
            tween::Fade(*loaderRanking, kLoaderAlpha, kBlinkTime).SetEase(Ease::InQuad).SetDelay(kBlinkTime);
        }
        const userInRank& entry = *Game()._scoreReportmanager->userRanked[index];
        log::Note("-------------->>>>> {}  {}", entry.username, entry.score);
    }
    disableRanking->SetActive(false);
    buttonRanking->interactable = true;
    loaderRanking->GetNode().SetActive(false);
    setUserRanking();
}

void TournamentView::setUserRanking()
{
    const currentUser& player = Game()._socialManager->currentLocalUser;
    bool isListed = false;
    for (int index = 0; index < ScoreReportManager::kRanksShown; ++index) {
        // `value()` needs a filled slot, which `getRaking` has waited for.
        const userInRank& entry = Game()._scoreReportmanager->userRanked[index].value();
        dataUsers[index]->SetData(entry.username, entry.score, 0);
        isListed |= entry.username == player.username;
    }
    // The extra row shows for a signed-in player outside the listed rows, who is matched by
    // username.
    const bool needsOwnRow = !isListed && SocialManager::IsSignedIn();
    userRanking->GetNode().SetActive(needsOwnRow);
    if (needsOwnRow) {
        userRanking->SetData(player.username, player.score, player.ranking);
    }
}

void TournamentView::ClearRanking()
{
    for (const Ref<DataUserTournamentBehaviour>& row : dataUsers) {
        row->Clear();
    }
    userRanking->Clear();
    userRanking->GetNode().SetActive(false);
}

void TournamentView::ShowRanking()
{
    Game()._scoreReportmanager->ShowTS();
}

void TournamentView::ShowInfoTournament()
{
    // The notice takes the window's place, rather than standing in front of its frame and close button; going back
    // from it brings the window in again.
    Ui().OpenNotice();
    CloseView();
}

} // namespace hk
