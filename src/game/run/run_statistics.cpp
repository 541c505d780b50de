/*
 * Moves the counters between the profile and the run by way of two tables that tie an enemy kind
 * to the members counting it. Loading and saving walk the same tables. Saving writes whole totals,
 * not increments, so the stored values must be loaded before a run counts on top of them. Newly
 * found specials are gathered by name in a list of their own and written separately.
 */
#include "game/run/run_statistics.h"

#include "game/data/database.h"

#include <algorithm>

namespace hk {
namespace {

using Kind = DataBase::Enemies;
using Counter = int RunStatistics::*;

// The pointer to member names a field, not an object; `this->*hits` applies it to the current one.
struct HitCounter {
    Kind kind;
    Counter hits;
};

struct MinigameCounters {
    Kind kind;
    Counter started;
    Counter completed;
};

// A kind without a row here is neither loaded nor saved.
constexpr HitCounter kHitCounters[] = {
    {Kind::Purple, &RunStatistics::purpleEnemiesHitCounter},
    {Kind::Orange, &RunStatistics::orangeEnemiesHitCounter},
    {Kind::Biter_normal, &RunStatistics::biter_NormalEnemiesHitCounter},
    {Kind::Biter_silver, &RunStatistics::biter_SilverEnemiesHitCounter},
    {Kind::Biter_king, &RunStatistics::biter_KingEnemiesHitCounter},
    {Kind::Rainbow, &RunStatistics::rainbowEnemiesHitCounter},
    {Kind::Money, &RunStatistics::moneyEnemiesHitCounter},
    {Kind::Bomb, &RunStatistics::bombEnemiesHitCounter},
    {Kind::Yellow, &RunStatistics::yellowEnemiesHitCounter},
};

// Started comes before completed. Both have the same type, so the compiler would not notice a
// swap.
constexpr MinigameCounters kMinigameCounters[] = {
    {Kind::Spider, &RunStatistics::spidersStartedCounter, &RunStatistics::spidersFullyCompletedCounter},
    {Kind::JetPack, &RunStatistics::jetPacksStartedCounter, &RunStatistics::jetPacksFullyCompletedCounter},
    {Kind::WingSuit, &RunStatistics::wingSuitsStartedCounter, &RunStatistics::wingSuitsFullyCompletedCounter},
    {Kind::Plane, &RunStatistics::planesStartedCounter, &RunStatistics::planesFullyCompletedCounter},
    {Kind::SpaceShip, &RunStatistics::spaceShipsStartedCounter, &RunStatistics::spaceShipsFullyCompletedCounter},
};

} // namespace

void RunStatistics::LoadStatsDataForAchievements()
{
    for (const auto& [kind, hits] : kHitCounters) {
        this->*hits = DataBase::GetEnemyHitCounter(kind);
    }
    for (const auto& [kind, started, completed] : kMinigameCounters) {
        this->*started = DataBase::GetMinigameStartedCounter(kind);
        this->*completed = DataBase::GetMinigameFullyCompletedCounter(kind);
    }
}

void RunStatistics::SaveCounters() const
{
    for (const auto& [kind, hits] : kHitCounters) {
        DataBase::SetEnemyHitCounter(kind, this->*hits);
    }
    for (const auto& [kind, started, completed] : kMinigameCounters) {
        DataBase::SetMinigameStartedCounter(kind, this->*started);
        DataBase::SetMinigameFullyCompletedCounter(kind, this->*completed);
    }
}

int RunStatistics::GetTotalBiterEnemiesHit() const
{
    // The profile still holds the totals from before the run: 107 now against 100 stored makes 7.
    // Once SaveCounters has run, the result is 0.
    return (biter_NormalEnemiesHitCounter - DataBase::GetEnemyHitCounter(Kind::Biter_normal)) +
           (biter_SilverEnemiesHitCounter - DataBase::GetEnemyHitCounter(Kind::Biter_silver)) +
           (biter_KingEnemiesHitCounter - DataBase::GetEnemyHitCounter(Kind::Biter_king));
}

void RunStatistics::AddEnemyToUnlock(std::string_view name)
{
    // A name enters the list once at most, and not at all if the profile has it.
    if (!DataBase::isUnlockSpecial(name) && !IsEnemyToUnlockOnCollection(name)) {
        enemiesToUnlockInGame.emplace_back(name);
    }
}

bool RunStatistics::IsEnemyToUnlockOnCollection(std::string_view name) const
{
    return std::ranges::find(enemiesToUnlockInGame, name) != enemiesToUnlockInGame.end();
}

void RunStatistics::SaveEnemiesUnlocked() const
{
    // The list is kept, so a second call passes the same names again.
    for (const std::string& name : enemiesToUnlockInGame) {
        DataBase::AddUnlockSpecials(name);
    }
}

} // namespace hk
