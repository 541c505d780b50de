#pragma once

#include "platform/services/analytics.h"

namespace hk {

/// The enemies hit in one run.
struct EnemiesHit {
    int numberOfPurpleEnemiesHit = 0;
    int numberOfOrangeEnemiesHit = 0;
    int numberOfBitterEnemiesHit = 0;
    int numberOfRainbowEnemiesHit = 0;
    int numberOfCoinEnemiesHit = 0;
    int numberOfDunekindsHit = 0;
    int numberOfBombEnemiesHit = 0;
};

/// The minigames of one run.
struct MinigamesPlayed {
    int numberOfSpidersStarted = 0;
    int numberOfJetPacksStarted = 0;
    int numberOfWingSuitsStarted = 0;
    int numberOfPlanesStarted = 0;
    int numberOfSpaceShipsStarted = 0;
    int numberOfSpidersFullyCompleted = 0;
    int numberOfJetPacksFullyCompleted = 0;
    int numberOfWingSuitsFullyCompleted = 0;
    int numberOfPlanesFullyCompleted = 0;
    int numberOfSpaceShipsFullyCompleted = 0;
};

/// The two parameters that open a gameplay event, followed by `rest`.
EventParameters WithProgress(int maxDistance, int gamePlayTimes, const EventParameters& rest = {});

EventParameters ParametersOf(int currentDistance, const EnemiesHit& hits);
EventParameters ParametersOf(int currentDistance, const MinigamesPlayed& played);

} // namespace hk
