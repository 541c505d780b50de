/*
 * Serves achievements and leaderboards from a catalogue of what exists, cached until the language
 * changes, and a records file that is loaded afresh whenever records are needed. A report loads
 * the records, changes them in memory and saves them before it counts as a success. Reading scores
 * needs only a reachable service, while achievements and both kinds of report also need a sign-in.
 * Results go back to callers through host.Answer, and the sign-in flag and pop-ups go through
 * host.Post, while the list screens are opened directly.
 */
#include "platform/local/local_games_service.h"

#include "platform/settings.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <string_view>

namespace hk {
namespace {

// This id is also the key under which the player's scores are saved, so a different value would
// cut him off from the scores already in the file.
constexpr const char* kLocalUserId = "local";

/// A tag of letters and digits in parts joined by '-', such as "de" or "zh-TW". Anything else names no file.
bool IsLanguageTag(std::string_view tag)
{
    // The cast matters because std::isalnum is undefined for negative values, which a plain char
    // can hold for bytes beyond ASCII.
    const auto isPart = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
    return !tag.empty() && isPart(tag.front()) && isPart(tag.back()) &&
           std::ranges::all_of(tag, [&](char c) { return isPart(c) || c == '-'; });
}

} // namespace

// The returned reference, and any entry found through it, lasts only until SetLanguage switches to
// another language and drops the catalogue.
const GamesCatalogue& LocalGamesService::Catalogue() const
{
    if (!catalogue) {
        const std::filesystem::path folder = host.folders.assets / "services";
        GamesCatalogue loaded = GamesCatalogue::Load(folder / "games.yaml");
        // A language without a file of its own keeps the texts of games.yaml. The catalogue is
        // stored only once it is complete, so an exception on the way leaves it unset and the next
        // call tries again.
        if (const std::filesystem::path texts = folder / "games" / (language + ".yaml"); exists(texts)) {
            loaded.Translate(texts);
        }
        catalogue = std::move(loaded);
    }
    return *catalogue;
}

void LocalGamesService::SetLanguage(const std::string& tag)
{
    // A tag is looked up as a file name, so one that is not a tag is English rather than a path.
    const std::string taken = IsLanguageTag(tag) ? tag : "en";
    // The comparison comes after the fallback, so a malformed tag while English is in use keeps
    // the loaded catalogue.
    if (taken != language) {
        language = taken;
        catalogue.reset();
    }
}

void LocalGamesService::SignIn(Done done)
{
    const bool success = host.CanReach(Service::SignIn);
    // Reachability is settled at the time of the call, but the flag changes only when the host
    // runs the posted step. It is posted ahead of the answer so that, delivered in that order, the
    // callback finds the player signed in.
    host.Post([this, success] { signedIn = success; });
    host.Answer(std::move(done), success);
}

UserProfile LocalGamesService::LocalUser() const
{
    return signedIn ? ProfileOf(kLocalUserId) : UserProfile();
}

void LocalGamesService::LoadUsers(std::vector<std::string> ids, std::function<void(std::vector<UserProfile>)> done)
{
    std::vector<UserProfile> profiles;
    // An unreachable service gives an empty list. Otherwise there is one profile for each id, in
    // the order asked for, with duplicates repeated.
    if (host.CanReach(Service::Leaderboards)) {
        for (const std::string& id : ids) {
            profiles.push_back(ProfileOf(id));
        }
    }
    host.Answer(std::move(done), std::move(profiles));
}

void LocalGamesService::ReportProgress(const std::string& achievement, double percent, Done done)
{
    host.Answer(std::move(done), StoreProgress(achievement, percent));
}

void LocalGamesService::LoadAchievements(std::function<void(std::vector<AchievementProgress>)> done)
{
    host.Answer(std::move(done), Records(Service::Achievements).value_or(GamesRecords()).achievements);
}

void LocalGamesService::ReportScore(const std::string& board, std::int64_t score, Done done)
{
    host.Answer(std::move(done), StoreScore(board, score));
}

void LocalGamesService::LoadScores(const std::string& board, int count, std::function<void(LeaderboardPage)> done)
{
    LeaderboardPage page;
    // Boards is used here rather than Records, so a signed-out player still gets the scores.
    for (const LeaderboardScore& score : Boards().value_or(GamesRecords()).Ranking(board)) {
        if (score.rank <= count) {
            page.scores.push_back(score);
        }
        // The player's own score is picked out even when it falls outside the page. With a count
        // of 10 and an own rank of 14, it is missing from the scores but still fills
        // localUserScore.
        if (signedIn && score.userId == kLocalUserId) {
            page.localUserScore = score;
        }
    }
    host.Answer(std::move(done), std::move(page));
}

void LocalGamesService::ShowAchievements()
{
    const std::optional<GamesRecords> records = Records(Service::Achievements);
    if (!records) {
        return;
    }
    std::vector<AchievementRow> rows;
    for (const GamesCatalogue::Entry& entry : Catalogue().achievements) {
        // A secret achievement stays out of the list until it is unlocked, and out of the total as
        // well. Of 10 achievements with 3 unlocked and 2 others secret, the title counts 3 of 8.
        if (const bool unlocked = records->IsUnlocked(entry.id); unlocked || !entry.secret) {
            rows.push_back({entry.name, entry.description, entry.icon, unlocked});
        }
    }
    // Unlocked rows move to the front, and within both groups the order of the catalogue is kept.
    std::ranges::stable_partition(rows, &AchievementRow::unlocked);
    const GamesCatalogue::Words& words = Catalogue().words;
    const auto unlocked = std::ranges::count(rows, true, &AchievementRow::unlocked);
    // The title is formatted from a text of the catalogue, so a translation may place the named
    // arguments in either order. The rows are counted here, before they are moved into the screen.
    const ListWords list{
        fmt::format(fmt::runtime(words.achievements), fmt::arg("unlocked", unlocked), fmt::arg("total", rows.size())),
        words.noScores};
    host.screens->ShowAchievements(list, std::move(rows));
}

void LocalGamesService::ShowLeaderboard(const std::string& board)
{
    const GamesCatalogue::Entry* entry = GamesCatalogue::Find(Catalogue().leaderboards, board);
    const std::optional<GamesRecords> records = Records(Service::Leaderboards);
    if (!entry || !records) {
        return;
    }
    std::vector<LeaderboardRow> rows;
    for (const LeaderboardScore& score : records->Ranking(board)) {
        rows.push_back({score.rank, ProfileOf(score.userId).name, score.value, score.userId == kLocalUserId});
    }
    host.screens->ShowLeaderboard({entry->name, Catalogue().words.noScores}, std::move(rows));
}

/// One row for each board: the player's own place on it.
void LocalGamesService::ShowAllLeaderboards()
{
    const std::optional<GamesRecords> records = Records(Service::Leaderboards);
    if (!records) {
        return;
    }
    std::vector<LeaderboardRow> rows;
    for (const GamesCatalogue::Entry& board : Catalogue().leaderboards) {
        const std::vector<LeaderboardScore> ranking = records->Ranking(board.id);
        const auto own = std::ranges::find(ranking, kLocalUserId, &LeaderboardScore::userId);
        // A board on which the player has no score still gets a row, filled from a default
        // LeaderboardScore.
        const LeaderboardScore place = own == ranking.end() ? LeaderboardScore() : *own;
        rows.push_back({place.rank, board.name, place.value});
    }
    const GamesCatalogue::Words& words = Catalogue().words;
    host.screens->ShowLeaderboard({words.leaderboards, words.noScores}, std::move(rows));
}

std::optional<GamesRecords> LocalGamesService::Records(Service service) const
{
    // Without a sign-in the file is not even read. Callers get their own copy of the records, so a
    // change lasts only if they save it.
    return signedIn && host.CanReach(service) ? GamesRecords::Load(file) : std::nullopt;
}

std::optional<GamesRecords> LocalGamesService::Boards() const
{
    return host.CanReach(Service::Leaderboards) ? GamesRecords::Load(file) : std::nullopt;
}

/// The player is called by the name he gave in the settings, as he wrote it, and otherwise by the service's own word
/// for a player, in his language.
UserProfile LocalGamesService::ProfileOf(const std::string& userId) const
{
    if (userId != kLocalUserId) {
        return {.id = userId, .name = userId};
    }
    const std::string& own = host.settings.playerName;
    return {.id = userId, .name = own.empty() ? Catalogue().words.player : own};
}

// Returns true when the achievement is stored as reported or was unlocked already, and false for
// an unknown id, unavailable records or a failed save.
bool LocalGamesService::StoreProgress(const std::string& achievement, double percent)
{
    const GamesCatalogue::Entry* entry = GamesCatalogue::Find(Catalogue().achievements, achievement);
    std::optional<GamesRecords> records = Records(Service::Achievements);
    if (!entry || !records) {
        return false;
    }
    // An unlocked achievement is final: a later report neither lowers its percentage nor shows the
    // pop-up again.
    if (records->IsUnlocked(achievement)) {
        return true;
    }
    const bool completed = percent >= AchievementProgress::kComplete;
    // The old entry goes first, so that an achievement has one record. Before completion the
    // latest report wins, even a lower one: 30 after 40 leaves 30.
    std::erase_if(records->achievements, [&](const AchievementProgress& old) { return old.id == achievement; });
    records->achievements.push_back({achievement, percent, completed, host.clock.Now()});
    // Saving comes before the pop-up, so the player is not told of an unlock that was not kept.
    if (!records->Save(file)) {
        return false;
    }
    if (completed) {
        PopUp({entry->name, entry->description, entry->icon, /*unlocked=*/true});
    }
    return true;
}

bool LocalGamesService::StoreScore(const std::string& board, std::int64_t score)
{
    std::optional<GamesRecords> records = Records(Service::Leaderboards);
    if (!records || !GamesCatalogue::Find(Catalogue().leaderboards, board)) {
        return false;
    }
    // try_emplace inserts the score if the player has none on this board and otherwise yields the
    // stored one. With 500 stored, a report of 300 leaves 500 and a report of 700 replaces it.
    std::int64_t& best = records->leaderboards[board].try_emplace(kLocalUserId, score).first->second;
    best = std::max(best, score);
    return records->Save(file);
}

void LocalGamesService::PopUp(AchievementRow content)
{
    // The row is moved into the posted step because it outlives this call. The position is read
    // when that step runs, so a change made in between still counts.
    host.Post([this, content = std::move(content)] { host.screens->ShowPopUp(content, popUpPosition); });
}

} // namespace hk
