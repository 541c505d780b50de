#pragma once

#include "game/services/analytics/event_parameters.h"
#include "game/services/analytics/milestones.h"

namespace hk {

/// The catalogue of the cloud's analytics events, whose names and parameters differ here and there from the first
/// sink's. Only `AnalyticsWrappers` calls it. Events that come before `init` has succeeded are dropped.
class AnalyticsEvents {
public:
    /// Configures the cloud's analytics, the first time that it is called with the cloud app ready.
    void init();

    void GA_boosterUsed(int maxDistance, int gamePlayTimes, int boostID, const std::string& boostName);
    void GA_hitTheBoss(int hitNumber, int maxDistance, int gamePlayTimes);
    void GA_defeatTheBoss(int maxDistance, int gamePlayTimes);
    void GA_newMaxDistance(int maxDistance, int gamePlayTimes);
    void GA_finishGame(int maxDistance, int gamePlayTimes, int currentDistance, int softCurrencyWon,
                       int hardCurrencyWon);
    void GA_levelStatsEnemies(int maxDistance, int gamePlayTimes, int currentDistance, const EnemiesHit& hits);
    void GA_levelStatsMiniGames(int maxDistance, int gamePlayTimes, int currentDistance, const MinigamesPlayed& played);
    void GA_tutorial(int index, int maxDistance, int gamePlayTimes);
    void GA_getBooster(int cost, int boostID, const std::string& boostName, int maxDistance, int gamePlayTimes);
    void GA_upgradesPlayer(int upgradeID, const std::string& upgradeName, int upgradeLevel, int maxDistance,
                           int gamePlayTimes);
    void GA_upgradesSpecials(int upgradeID, const std::string& upgradeName, int upgradeLevel, int maxDistance,
                             int gamePlayTimes);
    void GA_getSkin(int cost, int skinID, const std::string& skinName, int maxDistance, int gamePlayTimes);
    void GA_getParachute(int cost, int parachuteID, const std::string& parachuteName, int maxDistance,
                         int gamePlayTimes);
    void GA_getPlatform(int cost, int platformID, const std::string& platformName, int maxDistance, int gamePlayTimes);
    void GA_openWindow(const std::string& windowName, int maxDistance, int gamePlayTimes);
    void GA_view(const std::string& adLocation, int maxDistance, int gamePlayTimes);
    void GA_comment(int maxDistance, int gamePlayTimes);
    void GA_share(const std::string& sceneInvocation, int maxDistance, int gamePlayTimes);
    void GA_login(bool firstTime, int maxDistance, int gamePlayTimes);
    void GA_otherGames(const std::string& IdGame, int maxDistance, int gamePlayTimes);
    void GA_reward(bool isFree, int itemWon, const std::string& itemName, int maxDistance, int gamePlayTimes);

#define HK_MILESTONE_EVENT(name)                                                                                       \
    void GA_##name() { LogMilestone(#name); }
    HK_MILESTONES(HK_MILESTONE_EVENT)
#undef HK_MILESTONE_EVENT

private:
    void InitializeAnalytics();
    template <class LogValue>
    void Log(std::string_view method, const LogValue& logValue, std::string_view event,
             EventParameters parameters) const;
    void LogMilestone(std::string_view event) const;

    bool analyticsInitialized = false;
};

} // namespace hk
