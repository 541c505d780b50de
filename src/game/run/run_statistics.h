#pragma once

#include <string>
#include <vector>

namespace hk {

/// What the hero has hit, played and discovered: the part of `LevelManager` that goes into the profile after a run.
/// The counters are loaded with the stored totals, so a run's own count is a counter less its stored value.
class RunStatistics {
public:
    int purpleEnemiesHitCounter = 0;
    int orangeEnemiesHitCounter = 0;
    int biter_NormalEnemiesHitCounter = 0;
    int biter_SilverEnemiesHitCounter = 0;
    int biter_KingEnemiesHitCounter = 0;
    int rainbowEnemiesHitCounter = 0;
    int moneyEnemiesHitCounter = 0;
    int bombEnemiesHitCounter = 0;
    int yellowEnemiesHitCounter = 0;
    /// This run's only: it is never stored.
    int dunekindsHitCounter = 0;

    int spidersStartedCounter = 0;
    int jetPacksStartedCounter = 0;
    int wingSuitsStartedCounter = 0;
    int planesStartedCounter = 0;
    int spaceShipsStartedCounter = 0;
    int spidersFullyCompletedCounter = 0;
    int jetPacksFullyCompletedCounter = 0;
    int wingSuitsFullyCompletedCounter = 0;
    int planesFullyCompletedCounter = 0;
    int spaceShipsFullyCompletedCounter = 0;

    void LoadStatsDataForAchievements();
    /// In this run.
    int GetTotalBiterEnemiesHit() const;

    /// Notes a special that the profile does not have yet.
    void AddEnemyToUnlock(std::string_view name);
    bool IsEnemyToUnlockOnCollection(std::string_view name) const;
    const std::vector<std::string>& GetEnemiesToUnlock() const { return enemiesToUnlockInGame; }
    void SaveEnemiesUnlocked() const;

protected:
    void SaveCounters() const;

private:
    std::vector<std::string> enemiesToUnlockInGame;
};

} // namespace hk
