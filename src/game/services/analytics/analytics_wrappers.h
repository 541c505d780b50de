#pragma once

#include "game/services/analytics/event_parameters.h"
#include "game/services/analytics/milestones.h"

namespace hk {

class AnalyticsEvents;

/// The game controller's analytics: the one way in which the game reports an event. With the player's consent each
/// event goes to the first sink and then to the cloud's catalogue. `maxDistance` and `gamePlayTimes` are the stored
/// best distance and number of runs. Upgrades and cosmetics also count towards the overall progress, consent or not.
class AnalyticsWrappers {
public:
    /// The player's consent to data collection.
    bool allowDataCollection = true;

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
    void GA_getCurrency(int amount, int currencyID, const std::string& currencyName, int maxDistance,
                        int gamePlayTimes);
    void GA_reward(const std::string& itemName, int maxDistance, int gamePlayTimes, bool isFree);
    void GA_idleGenerator(int maxDistance, int gamePlayTimes, bool isFree, const std::string& itemName);

#define HK_MILESTONE_WRAPPER(name) void GA_##name();
    HK_MILESTONES(HK_MILESTONE_WRAPPER)
#undef HK_MILESTONE_WRAPPER

    /// Reports the run that has just ended. Its counters must not have been added to the stored totals yet.
    void SendGameOverAnalytics();

private:
    /// Serves the first sink. Returns the cloud's catalogue when the event is to go there as well.
    AnalyticsEvents* Send(std::string_view event, const EventParameters& parameters = {}) const;
    void SendOpenReward(int item, const std::string& itemName, bool isFree, int maxDistance, int gamePlayTimes);
};

} // namespace hk
