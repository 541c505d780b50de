/*
 * Builds the ordered name-and-value lists that gameplay events carry. `WithProgress` puts the
 * stored best distance and run count in front of whatever an event adds, and the two
 * `ParametersOf` overloads flatten a run's counters into such an addition.
 */
#include "game/services/analytics/event_parameters.h"

namespace hk {

EventParameters WithProgress(int maxDistance, int gamePlayTimes, const EventParameters& rest)
{
    EventParameters parameters{{"MaxDistance", maxDistance}, {"GamePlayTimes", gamePlayTimes}};
    // Order is kept and names are not compared. With 500, 12 and a `rest` of CurrentDistance 320,
    // the result is MaxDistance 500, GamePlayTimes 12, CurrentDistance 320; an empty `rest` leaves
    // just the first two.
    parameters.insert(parameters.end(), rest.begin(), rest.end());
    return parameters;
}

EventParameters ParametersOf(int currentDistance, const EnemiesHit& hits)
{
    // A zero count is still listed, so this event part has eight entries whatever the run was
    // like.
    return {{"CurrentDistance", currentDistance},
            {"NumberOfPurpleEnemiesHit", hits.numberOfPurpleEnemiesHit},
            {"NumberOfOrangeEnemiesHit", hits.numberOfOrangeEnemiesHit},
            {"NumberOfBitterEnemiesHit", hits.numberOfBitterEnemiesHit},
            {"NumberOfRainbowEnemiesHit", hits.numberOfRainbowEnemiesHit},
            {"NumberOfCoinEnemiesHit", hits.numberOfCoinEnemiesHit},
            {"NumberOfDunekindsHit", hits.numberOfDunekindsHit},
            {"NumberOfBombEnemiesHit", hits.numberOfBombEnemiesHit}};
}

EventParameters ParametersOf(int currentDistance, const MinigamesPlayed& played)
{
    // The distance, five started counts and five completed counts make eleven entries, zeros
    // included.
    return {{"CurrentDistance", currentDistance},
            {"NumberOfSpidersStarted", played.numberOfSpidersStarted},
            {"NumberOfJetPacksStarted", played.numberOfJetPacksStarted},
            {"NumberOfWingSuitsStarted", played.numberOfWingSuitsStarted},
            {"NumberOfPlanesStarted", played.numberOfPlanesStarted},
            {"NumberOfSpaceShipsStarted", played.numberOfSpaceShipsStarted},
            {"NumberOfSpidersFullyCompleted", played.numberOfSpidersFullyCompleted},
            {"NumberOfJetPacksFullyCompleted", played.numberOfJetPacksFullyCompleted},
            {"NumberOfWingSuitsFullyCompleted", played.numberOfWingSuitsFullyCompleted},
            {"NumberOfPlanesFullyCompleted", played.numberOfPlanesFullyCompleted},
            {"NumberOfSpaceShipsFullyCompleted", played.numberOfSpaceShipsFullyCompleted}};
}

} // namespace hk
