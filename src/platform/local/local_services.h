#pragma once

#include "platform/local/local_ads.h"
#include "platform/local/local_analytics.h"
#include "platform/local/local_cloud_app.h"
#include "platform/local/local_database.h"
#include "platform/local/local_games_service.h"
#include "platform/local/local_notifications.h"
#include "platform/local/local_remote_config.h"
#include "platform/local/local_share_sheet.h"
#include "platform/services/hosted_services.h"

namespace hk {

/// One bundled stand-in for each hosted service. They do the job on this machine, in the services folder, so the
/// game talks to nobody and all of it can be played.
class LocalServices {
public:
    explicit LocalServices(const Surroundings& surroundings);

    HostedServices AsHostedServices();
    void Update(bool inBackground);
    void SetFailing(Service service, bool failing = true) { host.SetFailing(service, failing); }

    ServiceHost host;
    LocalAnalytics analytics{host};
    LocalCloudAnalytics cloudAnalytics{host};
    LocalCrashReports crashReports{host};
    LocalAttribution attribution{host};
    LocalCloudApp cloudApp{host};
    LocalRemoteConfig remoteConfig{host};
    LocalDatabase database{host};
    LocalAds ads{host};
    LocalGamesService games{host};
    LocalNotifications notifications{host};
    LocalShareSheet shareSheet{host};
};

} // namespace hk
