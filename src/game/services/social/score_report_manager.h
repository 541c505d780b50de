#pragma once

#include "engine/scene/component.h"
#include "platform/services/games_service.h"

#include <array>
#include <optional>

namespace hk {

struct userInRank {
    std::string username;
    int ranking = 0;
    int score = 0;
};

/// Reports the tournament score to its leaderboard, and reads back the player's own entry and the first ten.
class ScoreReportManager : public Component {
public:
    static constexpr int kRanksShown = 10;

    /// Empty until the board answers; a board without scores gives ten empty places.
    std::array<std::optional<userInRank>, kRanksShown> userRanked;
    /// The player's score on the board, as last read.
    int TS = 0;
    /// The board of the last report.
    std::string leaderboardString;

    void ReportScore(double score);
    /// Brings `SocialManager::currentLocalUser` up to date, and then releases the splash.
    void GetTournamentScore();
    void GetFirstTen();
    void ShowTS();

    void Describe(Fields& fields) override;
    void OnFrame() override;

private:
    void OnScoreReported(bool success);
    void OnOwnScoreLoaded(const LeaderboardPage& page);
    void OnFirstTenLoaded(const LeaderboardPage& page);
    void DisplayLeaderboardEntries(const std::vector<LeaderboardScore>& scores,
                                   const std::vector<UserProfile>& profiles);

    std::string candyTournament;
    std::string candyTournament_ios;
    std::string giftsTournament;
    std::string giftsTournament_ios;
    std::string valentineTournament;
    std::string valentineTournament_ios;
    std::string stPatrickTournament;
    std::string stPatrickTournament_ios;
    /// The player's rank is a stand-in, for display only.
    bool showsFallbackRank = false;
};

} // namespace hk
