#pragma once

#include "platform/date_time.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace hk {

struct UserProfile {
    std::string id;
    std::string name;
    bool underage = false;
};

struct AchievementProgress {
    static constexpr double kComplete = 100;

    std::string id;
    double percentCompleted = 0;
    bool completed = false;
    DateTime lastReported;
};

struct LeaderboardScore {
    std::string userId;
    int rank = 0;
    std::int64_t value = 0;
};

struct LeaderboardPage {
    /// Best first.
    std::vector<LeaderboardScore> scores;
    std::optional<LeaderboardScore> localUserScore;
};

enum class PopUpPosition { Top, Bottom };

/// Sign-in, achievements and all-time leaderboards. A load that fails answers with nothing in it.
class GamesService {
public:
    using Done = std::function<void(bool success)>;

    virtual ~GamesService() = default;

    /// Makes this the platform that the game signs in to.
    virtual void Activate() = 0;
    virtual void SignIn(Done done) = 0;
    virtual void SignOut() = 0;
    virtual bool IsSignedIn() const = 0;
    virtual UserProfile LocalUser() const = 0;
    /// One profile for each id, in order; that of an unknown user has no name.
    virtual void LoadUsers(std::vector<std::string> ids, std::function<void(std::vector<UserProfile>)> done) = 0;

    virtual void ReportProgress(const std::string& achievement, double percent, Done done) = 0;
    virtual void LoadAchievements(std::function<void(std::vector<AchievementProgress>)> done) = 0;

    /// A board keeps each player's best score.
    virtual void ReportScore(const std::string& board, std::int64_t score, Done done) = 0;
    /// Loads ranks 1 to `count`, and the local user's own entry wherever it stands.
    virtual void LoadScores(const std::string& board, int count, std::function<void(LeaderboardPage)> done) = 0;

    /// The language of the player, as a tag such as "de" or "zh-TW", in which the service names the achievements and
    /// boards and speaks on its screens and pop-ups. One that it does not know is English.
    virtual void SetLanguage(const std::string& tag) = 0;
    virtual void SetPopUpPosition(PopUpPosition position) = 0;
    virtual void ShowAchievements() = 0;
    virtual void ShowLeaderboard(const std::string& board) = 0;
    virtual void ShowAllLeaderboards() = 0;
};

} // namespace hk
