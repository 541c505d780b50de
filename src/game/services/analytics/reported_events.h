#pragma once

#include "game/services/analytics/event_parameters.h"

#include <string>

/// Applies `X` to the name and the parameters of each event that the game controller reports and the cloud's
/// catalogue sends on, under the same name and with the same parameters.
// clang-format off
#define HK_REPORTED_EVENTS(X) \
    X(GA_boosterUsed, (int maxDistance, int gamePlayTimes, int boostID, const std::string& boostName)) \
    X(GA_hitTheBoss, (int hitNumber, int maxDistance, int gamePlayTimes)) \
    X(GA_defeatTheBoss, (int maxDistance, int gamePlayTimes)) \
    X(GA_newMaxDistance, (int maxDistance, int gamePlayTimes)) \
    X(GA_finishGame, (int maxDistance, int gamePlayTimes, int currentDistance, int softCurrencyWon, \
        int hardCurrencyWon)) \
    X(GA_levelStatsEnemies, (int maxDistance, int gamePlayTimes, int currentDistance, const EnemiesHit& hits)) \
    X(GA_levelStatsMiniGames, (int maxDistance, int gamePlayTimes, int currentDistance, \
        const MinigamesPlayed& played)) \
    X(GA_tutorial, (int index, int maxDistance, int gamePlayTimes)) \
    X(GA_getBooster, (int cost, int boostID, const std::string& boostName, int maxDistance, int gamePlayTimes)) \
    X(GA_upgradesPlayer, (int upgradeID, const std::string& upgradeName, int upgradeLevel, int maxDistance, \
        int gamePlayTimes)) \
    X(GA_upgradesSpecials, (int upgradeID, const std::string& upgradeName, int upgradeLevel, int maxDistance, \
        int gamePlayTimes)) \
    X(GA_getSkin, (int cost, int skinID, const std::string& skinName, int maxDistance, int gamePlayTimes)) \
    X(GA_getParachute, (int cost, int parachuteID, const std::string& parachuteName, int maxDistance, \
        int gamePlayTimes)) \
    X(GA_getPlatform, (int cost, int platformID, const std::string& platformName, int maxDistance, \
        int gamePlayTimes)) \
    X(GA_openWindow, (const std::string& windowName, int maxDistance, int gamePlayTimes)) \
    X(GA_view, (const std::string& adLocation, int maxDistance, int gamePlayTimes)) \
    X(GA_comment, (int maxDistance, int gamePlayTimes)) \
    X(GA_share, (const std::string& sceneInvocation, int maxDistance, int gamePlayTimes)) \
    X(GA_login, (bool firstTime, int maxDistance, int gamePlayTimes)) \
    X(GA_otherGames, (const std::string& IdGame, int maxDistance, int gamePlayTimes))
// clang-format on
