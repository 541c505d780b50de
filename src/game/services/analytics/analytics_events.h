#pragma once

#include "game/services/analytics/event_parameters.h"
#include "game/services/analytics/milestones.h"
#include "game/services/analytics/reported_events.h"

namespace hk {

/// The catalogue of the cloud's analytics events, whose names and parameters differ here and there from the first
/// sink's. Only `AnalyticsWrappers` calls it. Events that come before `init` has succeeded are dropped.
class AnalyticsEvents {
public:
    /// Configures the cloud's analytics, the first time that it is called with the cloud app ready.
    void init();

#define HK_DECLARE_EVENT(name, parameters) void name parameters;
    HK_REPORTED_EVENTS(HK_DECLARE_EVENT)
#undef HK_DECLARE_EVENT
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
