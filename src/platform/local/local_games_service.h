#pragma once

#include "platform/local/games_catalogue.h"
#include "platform/local/games_records.h"
#include "platform/local/service_host.h"

namespace hk {

/// A games service for the one player at this machine. It knows the achievements and boards of
/// assets/services/games.yaml, in each language of assets/services/games/, and keeps the player's records in
/// games.json; a damaged one is left as it is.
///
/// The boards are this machine's, and whoever plays on it may read them: a sign-in is needed to add to them, and for
/// the player to be told which entry is his own.
class LocalGamesService final : public GamesService {
public:
    explicit LocalGamesService(ServiceHost& host) : host(host), file(host.File("games.json")) {}

    void Activate() override { Catalogue(); }
    void SignIn(Done done) override;
    void SignOut() override { signedIn = false; }
    bool IsSignedIn() const override { return signedIn; }
    UserProfile LocalUser() const override;
    void LoadUsers(std::vector<std::string> ids, std::function<void(std::vector<UserProfile>)> done) override;

    void ReportProgress(const std::string& achievement, double percent, Done done) override;
    void LoadAchievements(std::function<void(std::vector<AchievementProgress>)> done) override;

    void ReportScore(const std::string& board, std::int64_t score, Done done) override;
    void LoadScores(const std::string& board, int count, std::function<void(LeaderboardPage)> done) override;

    void SetLanguage(const std::string& tag) override;
    void SetPopUpPosition(PopUpPosition position) override { popUpPosition = position; }
    void ShowAchievements() override;
    void ShowLeaderboard(const std::string& board) override;
    void ShowAllLeaderboards() override;

    const GamesCatalogue& Catalogue() const;

private:
    /// Nothing when the player is signed out or the service cannot be reached.
    std::optional<GamesRecords> Records(Service service) const;
    /// What the boards hold; nothing when they cannot be reached.
    std::optional<GamesRecords> Boards() const;
    UserProfile ProfileOf(const std::string& userId) const;
    bool StoreProgress(const std::string& achievement, double percent);
    bool StoreScore(const std::string& board, std::int64_t score);
    void PopUp(AchievementRow content);

    ServiceHost& host;
    std::filesystem::path file;
    std::string language = "en";
    /// Read on first use, in the language of that moment.
    mutable std::optional<GamesCatalogue> catalogue;
    bool signedIn = false;
    PopUpPosition popUpPosition = PopUpPosition::Bottom;
};

} // namespace hk
