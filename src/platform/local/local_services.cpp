#include "platform/local/local_services.h"

namespace hk {

LocalServices::LocalServices(const Surroundings& surroundings) : host(surroundings) {}

HostedServices LocalServices::AsHostedServices()
{
    return {analytics, cloudAnalytics, crashReports, attribution,   cloudApp,  remoteConfig,
            database,  ads,            games,        notifications, shareSheet};
}

void LocalServices::Update(bool inBackground)
{
    host.Deliver();
    notifications.Update(inBackground);
}

} // namespace hk
