/*
 * Answers the cloud app's requests through the host, with ids bound to files in its folder.
 */
#include "platform/local/local_cloud_app.h"

#include "platform/files.h"

namespace hk {

void LocalCloudApp::CheckDependencies(std::function<void(DependencyStatus)> done)
{
    const bool failing = host.IsFailing(Service::Dependencies);
    host.Answer(std::move(done), failing ? DependencyStatus::UnavailableOther : DependencyStatus::Available);
}

void LocalCloudApp::RequestInstallationId(std::function<void(std::optional<std::string>)> done)
{
    const bool failing = host.IsFailing(Service::InstallationId);
    // While the service is failing, StableId is not called and the answer is empty.
    host.Answer(std::move(done), failing ? std::nullopt : std::optional(StableId(host.File("installation-id"))));
}

void LocalCloudApp::SubscribeToMessaging(MessagingHandlers handlers)
{
    // Of the handlers only `onToken` is used; the others are dropped.
    host.Answer(std::move(handlers.onToken), StableId(host.File("messaging-token")));
}

} // namespace hk
