/*
 * Keeps the player's two currencies and lasting records, such as games played, best distance,
 * highest map and the state of the boss. The setters for distance and map only ever raise the
 * value, and a new best distance is also sent to analytics. Some values are limited when they are
 * read, so the store may hold a number outside the range that callers see. CreateDefaultPrefs
 * fills in what a new profile lacks.
 */
#include "engine/core/math.h"
#include "game/data/database.h"
#include "game/data/prefs_codec.h"
#include "game/data/profile_analytics.h"
#include "game/data/stored_values.h"
#include "platform/platform.h"

namespace hk {
namespace {

constexpr std::string_view kCoins = "coins";
constexpr std::string_view kAlienCoins = "alienCoins";
constexpr std::string_view kSpendByWeek = "spendByWeek";
constexpr std::string_view kGamesPlayed = "GamesPlayed";
constexpr std::string_view kGamesFinished = "GamesSessionsFullyCompleted";
constexpr std::string_view kMaxDistance = "MaxDistance";
constexpr std::string_view kMaxMap = "MaxMapUnlocked";
constexpr std::string_view kBossDefeated = "BossDefeated";
constexpr std::string_view kDunekindMap = "DunekindInGameNumMap";

constexpr int kFinalStage = 6;
/// Every upgrade level and every cosmetic that can be bought.
constexpr float kPurchasesInAll = 368;

} // namespace

int DataBase::GetCoins()
{
    return Prefs().GetInt(kCoins);
}

void DataBase::SetCoins(int amount)
{
    Prefs().SetInt(kCoins, amount);
}

void DataBase::AddCoins(int amount)
{
    stored::Add(kCoins, amount);
}

// Returns nothing, so a caller that needs to know whether the balance covers the cost has to
// compare it with GetCoins beforehand.
void DataBase::spendCoins(int cost)
{
    stored::Subtract(kCoins, cost);
}

int DataBase::GetAlienCoins()
{
    return Prefs().GetInt(kAlienCoins);
}

void DataBase::SetAlienCoins(int amount)
{
    Prefs().SetInt(kAlienCoins, amount);
}

void DataBase::AddAlienCoins(int amount)
{
    stored::Add(kAlienCoins, amount);
}

void DataBase::SpendAlienCoins(int cost)
{
    stored::Subtract(kAlienCoins, cost);
}

std::int64_t DataBase::GetSpendByWeek()
{
    return PrefsCodec::GetLong(kSpendByWeek);
}

// Writes the entry that GetSpendByWeek reads, despite the different spelling of the two names.
void DataBase::SetSpendBuyWeek(std::int64_t count)
{
    PrefsCodec::SetLong(kSpendByWeek, count);
}

int DataBase::GetGamesPlayed()
{
    return stored::Count(kGamesPlayed);
}

void DataBase::IncreaseGamesPlayed()
{
    stored::Increase(kGamesPlayed);
}

int DataBase::GetGamesSessionsFullyCompleted()
{
    return stored::Count(kGamesFinished);
}

void DataBase::IncreaseGamesSessionsFullyCompleted()
{
    stored::Increase(kGamesFinished);
}

int DataBase::GetMaxDistance()
{
    return stored::Count(kMaxDistance);
}

// An equal distance is no record: with 500 stored, another 500 does nothing, while 501 is both
// stored and reported.
void DataBase::SetMaxDistance(int newDistance)
{
    if (GetMaxDistance() < newDistance) {
        Prefs().SetInt(kMaxDistance, newDistance);
        ProfileAnalytics().GA_newMaxDistance(newDistance, GetGamesPlayed());
    }
}

// The limits apply on reading, so a stored 0 reads as map 1 and a stored 9 as map 6.
int DataBase::GetMaxMapUnlocked()
{
    return Clamp(Prefs().GetInt(kMaxMap), 1, kFinalStage);
}

void DataBase::SetMaxMapUnlocked(int newNumMap)
{
    // Compares with the limited value, so on a new profile map 1 is not written, as it already
    // reads as unlocked.
    if (GetMaxMapUnlocked() < newNumMap) {
        Prefs().SetInt(kMaxMap, newNumMap);
    }
}

bool DataBase::IsBossDefeated()
{
    return PrefsCodec::GetBool(kBossDefeated);
}

// Sends the event on every call, without looking at the flag first as FirstHitToBoss does.
void DataBase::SetBossDefeated()
{
    PrefsCodec::SetBool(kBossDefeated, true);
    ProfileAnalytics().GA_defeatTheBoss(GetMaxDistance(), GetGamesPlayed());
}

// The initial health is both the default and the upper limit. A boss with no stored health reads
// as full, and a stored value above the initial one is cut down to it.
int DataBase::GetBossHealth()
{
    return Clamp(Prefs().GetInt("BossHealth", GetInitialBossHealth()), 0, GetInitialBossHealth());
}

int DataBase::GetDunekindInGameNumMap()
{
    return Prefs().GetInt(kDunekindMap, 1);
}

void DataBase::SetDunekindInGameNumMap(int dunekindMap)
{
    Prefs().SetInt(kDunekindMap, dunekindMap);
}

// One is added above and below the line, so a new profile stands at 1 of 369, a little over zero,
// and 368 purchases give exactly 100. The minimum holds any larger count at 100.
int DataBase::overalProgress()
{
    const auto purchases = static_cast<float>(stored::Count("OverallProgress"));
    return std::min(100, ToInt((purchases + 1) / (kPurchasesInAll + 1) * 100));
}

void DataBase::DeleteAllPrefs()
{
    Prefs().DeleteAll();
}

// Tests each key by itself, so coins spent down to zero are not given again, while an entry
// missing from an older profile is still filled in.
void DataBase::CreateDefaultPrefs()
{
    constexpr std::pair<std::string_view, int> kSeeds[] = {
        {kCoins, 1000}, {kAlienCoins, 5000}, {"cameraBoost", 1}, {"raquetBoost", 1}, {"smashBoost", 1}};
    for (const auto& [key, amount] : kSeeds) {
        if (!Prefs().HasKey(key)) {
            Prefs().SetInt(key, amount);
        }
    }
}

} // namespace hk
