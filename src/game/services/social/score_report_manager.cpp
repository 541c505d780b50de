#include "game/services/social/score_report_manager.h"

#include "engine/prelude.h"
#include "game/data/database.h"
#include "game/run/game_control.h"
#include "game/services/social/social_manager.h"
#include "game/services/while_alive.h"
#include "platform/platform.h"
#include "platform/services/hosted_services.h"

#include <limits>

namespace hk {
namespace {

// Shown during the tournament when the board gives no entry for the player.
constexpr int kRankWithoutEntry = 10;

int ScoreOf(const LeaderboardScore& entry)
{
    // The board's 64-bit value is limited to what an `int` holds: -5 becomes 0, and 3,000,000,000
    // becomes 2,147,483,647.
    return static_cast<int>(std::clamp<std::int64_t>(entry.value, 0, std::numeric_limits<int>::max()));
}

} // namespace

HK_COMPONENT(ScoreReportManager);

void ScoreReportManager::Describe(Fields& fields)
{
    HK_FIELDS(fields, candyTournament, candyTournament_ios, giftsTournament, giftsTournament_ios, valentineTournament,
              valentineTournament_ios, stPatrickTournament, stPatrickTournament_ios);
}

void ScoreReportManager::OnFrame()
{
    // Prizes go by rank, so a stand-in must not outlive the tournament.
    if (showsFallbackRank && DataBase::IsTournamentFinished()) {
        // Cleared so that the reset happens once and cannot wipe a real rank that is loaded later.
        showsFallbackRank = false;
        GetNode().Get<SocialManager>().currentLocalUser.ranking = 0;
    }
}

void ScoreReportManager::ReportScore(double score)
{
    leaderboardString = stPatrickTournament;
    if (Game().allowDataCollection) {
        // The cast drops the fraction, so 12.9 is reported as 12.
        Services().games.ReportScore(leaderboardString, static_cast<std::int64_t>(score),
                                     WhileAlive(this, &ScoreReportManager::OnScoreReported));
    }
}

void ScoreReportManager::OnScoreReported(bool success)
{
    if (success) {
        GetTournamentScore();
    } else {
        log::Note("Failed to report score");
    }
}

void ScoreReportManager::GetTournamentScore()
{
    if (Game().allowDataCollection) {
        Services().games.LoadScores(stPatrickTournament, kRanksShown,
                                    WhileAlive(this, &ScoreReportManager::OnOwnScoreLoaded));
    } else {
        // Without permission to collect data, an empty page takes the same path, so the record is
        // still updated and the splash released.
        OnOwnScoreLoaded({});
    }
}

void ScoreReportManager::OnOwnScoreLoaded(const LeaderboardPage& page)
{
    currentUser& user = GetNode().Get<SocialManager>().currentLocalUser;
    // A page without scores counts as no entry, even if it carries one for the player.
    const std::optional<LeaderboardScore> own = page.scores.empty() ? std::nullopt : page.localUserScore;
    const int rank = own ? own->rank : 0;
    TS = own ? ScoreOf(*own) : 0;
    user.score = TS;

    if (DataBase::IsValidDateForTournament()) {
        // An entry that has no rank yet takes the override, raised to at least 0; no entry at all
        // gives 10. A real rank, such as 4, wins over both.
        const int fallbackRank = own ? std::max(DataBase::GetOverrideRanking(), 0) : kRankWithoutEntry;
        showsFallbackRank = rank == 0;
        user.ranking = showsFallbackRank ? fallbackRank : rank;
        // The higher of the board and the local total is kept and stored back. With 120 on the
        // board and 150 collected, the player's score is 150 while `TS` stays 120.
        user.score = std::max(TS, DataBase::GetTotalCollectableItems());
        DataBase::SetTotalCollectableItems(user.score);
    } else if (DataBase::IsTournamentFinished()) {
        showsFallbackRank = false;
        user.ranking = rank;
    }
    // Reached in every case, because the splash waits for it even when nothing was found.
    SocialManager::FinishLogin();
}

void ScoreReportManager::GetFirstTen()
{
    // Emptied first, so that old entries do not pass for the new answer.
    userRanked = {};
    Services().games.LoadScores(stPatrickTournament, kRanksShown,
                                WhileAlive(this, &ScoreReportManager::OnFirstTenLoaded));
}

void ScoreReportManager::OnFirstTenLoaded(const LeaderboardPage& page)
{
    if (page.scores.empty()) {
        // An empty board is an answer too: its places stand empty, rather than under a loader for good.
        DisplayLeaderboardEntries({}, {});
        return;
    }
    std::vector<std::string> ids(page.scores.size());
    std::ranges::transform(page.scores, ids.begin(), &LeaderboardScore::userId);
    const auto display = WhileAlive(this, &ScoreReportManager::DisplayLeaderboardEntries);
    // The ids go out in the order of the scores. `bind_front` keeps its own copy of the scores,
    // which are needed again when the profiles arrive.
    Services().games.LoadUsers(std::move(ids), std::bind_front(display, page.scores));
}

void ScoreReportManager::DisplayLeaderboardEntries(const std::vector<LeaderboardScore>& scores,
                                                   const std::vector<UserProfile>& profiles)
{
    for (std::size_t slot = 0; slot < userRanked.size(); ++slot) {
        userInRank entry{.ranking = static_cast<int>(slot) + 1};
        // Names and scores are paired by slot, and a missing profile leaves the name blank. With 3
        // scores, slots 3 to 9 become blank places ranked 4 to 10.
        if (slot < scores.size()) {
            entry = {slot < profiles.size() ? profiles[slot].name : "", scores[slot].rank, ScoreOf(scores[slot])};
        }
        log::Note("Rank {}: {} {}", entry.ranking, entry.username, entry.score);
        userRanked[slot] = std::move(entry);
    }
}

void ScoreReportManager::ShowTS()
{
    Services().games.ShowLeaderboard(stPatrickTournament);
}

} // namespace hk
