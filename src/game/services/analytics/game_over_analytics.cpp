/*
 * Reports a finished run as a fixed series of analytics events. Two helpers turn the run's
 * counters into per-run figures by subtracting the totals stored in the database, and
 * `SendGameOverAnalytics` sends those figures, then the result of the run, then the currency
 * earned. The subtraction works only while the stored totals still date from before the run.
 */
#include "engine/core/math.h"
#include "game/data/database.h"
#include "game/run/game.h"
#include "game/run/level_manager.h"
#include "game/services/analytics/analytics_wrappers.h"

namespace hk {
namespace {

using enum DataBase::Enemies;

EnemiesHit EnemiesHitIn(const RunStatistics& run)
{
    const auto before = &DataBase::GetEnemyHitCounter;
    // Most counters continue from the stored total, so a counter of 120 over a stored 100 reports
    // 20 hits. Were the run saved first, both would be 120 and the event would say 0. The bitter
    // and dunekind figures are passed on with no stored total subtracted.
    return {.numberOfPurpleEnemiesHit = run.purpleEnemiesHitCounter - before(Purple),
            .numberOfOrangeEnemiesHit = run.orangeEnemiesHitCounter - before(Orange),
            .numberOfBitterEnemiesHit = run.GetTotalBiterEnemiesHit(),
            .numberOfRainbowEnemiesHit = run.rainbowEnemiesHitCounter - before(Rainbow),
            .numberOfCoinEnemiesHit = run.moneyEnemiesHitCounter - before(Money),
            .numberOfDunekindsHit = run.dunekindsHitCounter,
            .numberOfBombEnemiesHit = run.bombEnemiesHitCounter - before(Bomb)};
}

MinigamesPlayed MinigamesPlayedIn(const RunStatistics& run)
{
    const auto startedBefore = &DataBase::GetMinigameStartedCounter;
    const auto completedBefore = &DataBase::GetMinigameFullyCompletedCounter;
    // Started and completed minigames have separate stored totals, so each half must subtract from
    // its own. A counter of 9 over a stored 7 reports 2.
    return {.numberOfSpidersStarted = run.spidersStartedCounter - startedBefore(Spider),
            .numberOfJetPacksStarted = run.jetPacksStartedCounter - startedBefore(JetPack),
            .numberOfWingSuitsStarted = run.wingSuitsStartedCounter - startedBefore(WingSuit),
            .numberOfPlanesStarted = run.planesStartedCounter - startedBefore(Plane),
            .numberOfSpaceShipsStarted = run.spaceShipsStartedCounter - startedBefore(SpaceShip),
            .numberOfSpidersFullyCompleted = run.spidersFullyCompletedCounter - completedBefore(Spider),
            .numberOfJetPacksFullyCompleted = run.jetPacksFullyCompletedCounter - completedBefore(JetPack),
            .numberOfWingSuitsFullyCompleted = run.wingSuitsFullyCompletedCounter - completedBefore(WingSuit),
            .numberOfPlanesFullyCompleted = run.planesFullyCompletedCounter - completedBefore(Plane),
            .numberOfSpaceShipsFullyCompleted = run.spaceShipsFullyCompletedCounter - completedBefore(SpaceShip)};
}

} // namespace

void AnalyticsWrappers::SendGameOverAnalytics()
{
    const LevelManager& run = Level();
    // Read once, so that all the events below carry the same best distance and number of runs.
    const int best = DataBase::GetMaxDistance();
    const int runs = DataBase::GetGamesPlayed();
    const int distance = ToInt(run.GetCharacterDistance());
    const auto reportEarned = [&](DataBase::CoinType currency, int amount) {
        GA_getCurrency(amount, static_cast<int>(currency), std::string(EnumName(currency)), best, runs);
    };

    GA_levelStatsEnemies(best, runs, distance, EnemiesHitIn(run));
    GA_levelStatsMiniGames(best, runs, distance, MinigamesPlayedIn(run));
    GA_finishGame(best, runs, distance, run.normalCoinsMultiplication, run.alienCoins);
    // The first currency is reported even when the amount is 0, unlike the second one below.
    reportEarned(DataBase::CoinType::SC, run.normalCoinsMultiplication);
    // A run without alien coins sends no event for this currency; its 0 still appears in
    // `GA_finishGame`.
    if (run.alienCoins >= 1) {
        reportEarned(DataBase::CoinType::HC, run.alienCoins);
    }
}

} // namespace hk
