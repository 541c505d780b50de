/*
 * Keeps achievement progress and board scores in a JSON file and answers questions about them from
 * memory. Load reads back what Save writes, except that completion is not stored but worked out
 * again from the percentage.
 */
#include "platform/local/games_records.h"

#include "engine/core/log.h"
#include "platform/local/json_file.h"

#include <algorithm>

namespace hk {

std::optional<GamesRecords> GamesRecords::Load(const std::filesystem::path& file)
{
    const std::optional<Json> content = ReadJsonObject(file);
    if (!content) {
        return std::nullopt;
    }
    try {
        GamesRecords records;
        // This needs a name of its own: items() only refers to the object, and the temporary that
        // value() returns would be gone before the loop's first step.
        const Json achievements = content->value("achievements", Json::object());
        for (const auto& entry : achievements.items()) {
            const double percent = entry.value().at("percent");
            const std::optional<DateTime> reported = DateTime::Parse(entry.value().value("reported", ""));
            // A date that does not parse becomes a default DateTime, while a missing "percent"
            // throws and gives up the whole file.
            records.achievements.push_back(
                {entry.key(), percent, percent >= AchievementProgress::kComplete, reported.value_or(DateTime())});
        }
        content->value("leaderboards", Json::object()).get_to(records.leaderboards);
        return records;
    } catch (const Json::exception& error) {
        log::Warning("{}: {}", file.string(), error.what());
        return std::nullopt;
    }
}

bool GamesRecords::Save(const std::filesystem::path& file) const
{
    Json content{{"achievements", Json::object()}, {"leaderboards", leaderboards}};
    for (const AchievementProgress& progress : achievements) {
        content["achievements"][progress.id] = {{"percent", progress.percentCompleted},
                                                {"reported", progress.lastReported.ToString()}};
    }
    return WriteJson(file, content);
}

bool GamesRecords::IsUnlocked(const std::string& achievement) const
{
    const auto found = std::ranges::find(achievements, achievement, &AchievementProgress::id);
    return found != achievements.end() && found->completed;
}

std::vector<LeaderboardScore> GamesRecords::Ranking(const std::string& board) const
{
    std::vector<LeaderboardScore> ranking;
    if (const auto scores = leaderboards.find(board); scores != leaderboards.end()) {
        for (const auto& [player, score] : scores->second) {
            ranking.push_back({.userId = player, .value = score});
        }
    }
    // The sort is stable, so equal scores stay in the map's order, by player name, and still get
    // ranks of their own: Ann 50, Bob 70 and Cy 50 become Bob 1, Ann 2, Cy 3.
    std::ranges::stable_sort(ranking, std::greater(), &LeaderboardScore::value);
    int rank = 0;
    for (LeaderboardScore& score : ranking) {
        score.rank = ++rank;
    }
    return ranking;
}

} // namespace hk
