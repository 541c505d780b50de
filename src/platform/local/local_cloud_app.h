#pragma once

#include "platform/local/service_host.h"
#include "platform/services/cloud_app.h"

namespace hk {

/// A cloud app that depends on nothing and keeps its ids in the services folder. Nobody sends it messages.
class LocalCloudApp final : public CloudApp {
public:
    explicit LocalCloudApp(ServiceHost& host) : host(host) {}

    void CheckDependencies(std::function<void(DependencyStatus)> done) override;
    void RequestInstallationId(std::function<void(std::optional<std::string>)> done) override;
    void SubscribeToMessaging(MessagingHandlers handlers) override;

private:
    ServiceHost& host;
};

} // namespace hk
