#pragma once

#include "platform/services/games_service.h"

#include <filesystem>
#include <map>

namespace hk {

/// What the bundled games service remembers. The players other than the local one are known by their names.
struct GamesRecords {
    std::vector<AchievementProgress> achievements;
    /// Each board's best scores by player.
    std::map<std::string, std::map<std::string, std::int64_t>> leaderboards;

    /// Nothing when the file is damaged.
    static std::optional<GamesRecords> Load(const std::filesystem::path& file);
    bool Save(const std::filesystem::path& file) const;

    bool IsUnlocked(const std::string& achievement) const;
    /// Best first.
    std::vector<LeaderboardScore> Ranking(const std::string& board) const;
};

} // namespace hk
