/*
 * Builds the local services around one shared host and, on each update, delivers what the host has
 * queued before notifications are checked.
 */
#include "platform/local/local_services.h"

#include "platform/local/screens/widget_screens.h"

namespace hk {

LocalServices::LocalServices(const Surroundings& surroundings) : host(surroundings)
{
    // The screens are set after the member services are constructed, so no service may use them in
    // its constructor.
    host.screens = std::make_unique<WidgetScreens>();
}

HostedServices LocalServices::AsHostedServices()
{
    return {analytics, cloudAnalytics, crashReports,  attribution, cloudApp, remoteConfig, database,
            ads,       games,          notifications, shareSheet};
}

void LocalServices::Update(bool inBackground)
{
    host.Deliver();
    notifications.Update(inBackground);
}

} // namespace hk
