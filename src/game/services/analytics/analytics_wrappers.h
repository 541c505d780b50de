#pragma once

#include "game/services/analytics/event_parameters.h"
#include "game/services/analytics/milestones.h"
#include "game/services/analytics/reported_events.h"

namespace hk {

class AnalyticsEvents;

/// The game controller's analytics: the one way in which the game reports an event. With the player's consent each
/// event goes to the first sink and then to the cloud's catalogue. `maxDistance` and `gamePlayTimes` are the stored
/// best distance and number of runs. Upgrades and cosmetics also count towards the overall progress, consent or not.
class AnalyticsWrappers {
public:
    /// The player's consent to data collection.
    bool allowDataCollection = true;

#define HK_DECLARE_EVENT(name, parameters) void name parameters;
    HK_REPORTED_EVENTS(HK_DECLARE_EVENT)
#undef HK_DECLARE_EVENT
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
