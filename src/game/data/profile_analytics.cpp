/*
 * Picks the analytics target afresh at each call, so callers should not keep the reference.
 */
#include "game/data/profile_analytics.h"

#include "game/run/game_control.h"

namespace hk {

AnalyticsWrappers& ProfileAnalytics()
{
    static AnalyticsWrappers withoutConsent{.allowDataCollection = false};
    return GameControl::instance ? *GameControl::instance : withoutConsent;
}

} // namespace hk
