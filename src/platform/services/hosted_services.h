#pragma once

#include "platform/services/ad_service.h"
#include "platform/services/analytics.h"
#include "platform/services/cloud_app.h"
#include "platform/services/games_service.h"
#include "platform/services/notification_service.h"
#include "platform/services/realtime_database.h"
#include "platform/services/remote_config.h"
#include "platform/services/share_sheet.h"

namespace hk {

/// The services that a release would rent from somebody. Every request is answered, also when it fails, on the main
/// thread and on a later frame, never inside the call.
struct HostedServices {
    AnalyticsService& analytics;
    CloudAnalytics& cloudAnalytics;
    CrashReportService& crashReports;
    AttributionService& attribution;
    CloudApp& cloudApp;
    RemoteConfig& remoteConfig;
    RealtimeDatabase& database;
    AdService& ads;
    GamesService& games;
    NotificationService& notifications;
    ShareSheet& shareSheet;
};

} // namespace hk
