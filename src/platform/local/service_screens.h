#pragma once

#include "platform/services/ad_service.h"
#include "platform/services/games_service.h"

#include <functional>
#include <string>
#include <vector>

namespace hk {

struct AchievementRow {
    std::string name;
    std::string description;
    std::string icon;
    bool unlocked = false;
};

struct LeaderboardRow {
    int rank = 0;
    std::string name;
    std::int64_t score = 0;
    bool isLocalUser = false;
};

/// The words over and in a list, in the player's language.
struct ListWords {
    std::string title;
    /// Stands in a list with nothing in it.
    std::string empty;
};

/// What the bundled services put in front of the player.
class ServiceScreens {
public:
    virtual ~ServiceScreens() = default;

    /// False when the ad cannot be shown; otherwise `onClosed` is called once, with whether it ran to its end.
    virtual bool ShowAd(AdKind kind, std::function<void(bool watched)> onClosed) = 0;
    virtual void ShowAchievements(const ListWords& words, std::vector<AchievementRow> rows) = 0;
    virtual void ShowLeaderboard(const ListWords& words, std::vector<LeaderboardRow> rows) = 0;
    virtual void ShowPopUp(const AchievementRow& content, PopUpPosition position) = 0;
};

} // namespace hk
