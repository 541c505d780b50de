// The home screen's tournament banner, and the windows that open by themselves.
#include "engine/prelude.h"
#include "engine/ui/text.h"
#include "game/data/database.h"
#include "game/data/text_format.h"
#include "game/meta/default_view.h"
#include "game/meta/tournament/tournament_rewards.h"
#include "game/run/game_control.h"
#include "game/screens/localized_text.h"
#include "game/screens/online.h"
#include "game/screens/ui_controller.h"
#include "game/services/social/social_manager.h"
#include "platform/platform.h"

namespace hk {
namespace {

constexpr int kLastRewardedRank = 1000;
constexpr int kLastRankWrittenOut = 1000;
constexpr int kDailyRewardCount = 7;
/// A player who shares no data has no real rank, and is shown one of these.
constexpr int kBestInventedRank = 3000;
constexpr int kInventedRankEnd = 4000;

/// "987", or "3.25k".
std::string RankText(int rank)
{
    if (rank <= kLastRankWrittenOut) {
        return std::to_string(rank);
    }
    // Rounds to tens, then to thousands with two decimals: 3256 gives 326, then 3.26.
    std::string text = fmt::format("{}k", std::round(rank / 10.0) / 100);
    if (const std::size_t point = text.find('.'); point != std::string::npos) {
        // fmt writes a point whatever the locale, so it is swapped for the device's own separator.
        text.replace(point, 1, Device().DecimalSeparator());
    }
    return text;
}

int LocalRank()
{
    return Game()._socialManager->currentLocalUser.ranking;
}

bool MayUseServices()
{
    return Game().allowDataCollection && CanReachServices();
}

} // namespace

// Opens at most one window. A finished tournament hides the placeholder and, for a signed-in
// player, goes on to the final standing; one on offer but not yet accepted shows the placeholder
// and the notice; otherwise the daily reward may get its turn.
void DefaultView::EnableTournament()
{
    const bool isOffered =
        DataBase::IsTournamentStarted() && DataBase::IsTutorialDone(DataBase::Tutorials::SpecialPlay);
    if (DataBase::IsTournamentFinished()) {
        placeHolderTournament->SetActive(false);
        if (SocialManager::IsSignedIn()) {
            CheckFinalStanding();
        } else if (isOffered) {
            openDailyReward();
        }
    } else if (isOffered && !DataBase::IsTournamentAccepted()) {
        placeHolderTournament->SetActive(true);
        Ui().OpenNotice();
    } else {
        if (isOffered) {
            HidePlaceHolderTournament();
        }
        openDailyReward();
    }
}

void DefaultView::CheckFinalStanding()
{
    // Without services openDailyReward would refuse as well, so leaving here loses no window.
    if (!MayUseServices()) {
        return;
    }
    // A rank below 1 is no standing, so it falls through to the daily reward, as do ranks past
    // 1000 and a reward already claimed.
    if (LocalRank() >= 1 && LocalRank() <= kLastRewardedRank && !DataBase::IsTournamentRewardClaimed()) {
        Ui().OpenNotice();
    } else {
        openDailyReward();
    }
}

void DefaultView::openDailyReward()
{
    // Once the stored count has reached 7 the window no longer opens, even on a new day.
    if (!Game().disable_Daily_Reward_Remotely && DataBase::IsTutorialDone(DataBase::Tutorials::SpecialPlay) &&
        MayUseServices() && DataBase::IsNewDayDailyReward() && DataBase::getDailyReward() < kDailyRewardCount) {
        Ui().OpenDaily();
    }
}

void DefaultView::HidePlaceHolderTournament()
{
    placeHolderTournament->SetActive(false);
    SetTorunamentData();
    ShowTournamentResume();
}

void DefaultView::SetTorunamentData()
{
    candiesCount->text = GroupedNumber(DataBase::GetTotalCollectableItems());
    // The invented rank runs from 3000 up to but not including 4000 and is drawn anew on each
    // call, so it can differ from one showing to the next.
    position->text =
        RankText(Game().allowDataCollection ? LocalRank() : Rng().Int(kBestInventedRank, kInventedRankEnd));
    const auto days = DataBase::GetTournamentRemainingTime() / kSecondsPerDay;
    // The last day has a word of its own: the calendar's "day" stands before its number, and reads wrong after one.
    daysTournament->text =
        days > 0 ? fmt::format("{} {}", days, InGameText("TE_TimeEvent")) : "1 " + InGameText("TE_TimeEventSingledays");
}

void DefaultView::ShowTournamentResume()
{
    HideNotificationTournament();
    tournamentData->SetActive(true);
}

// Despite the name this can also switch the badge on: its state follows the milestone test alone,
// which is why ShowTournamentResume calls it too.
void DefaultView::HideNotificationTournament()
{
    notificationTournament->SetActive(IsTournamentMilestoneReached());
}

} // namespace hk
