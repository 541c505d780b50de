#pragma once

#include "game/services/analytics/analytics_wrappers.h"

namespace hk {

/// Where the profile reports its records and milestones: the game controller or, before there is one, nowhere.
AnalyticsWrappers& ProfileAnalytics();

} // namespace hk
