#pragma once

#include "platform/local/service_host.h"
#include "platform/services/remote_config.h"

#include <optional>

namespace hk {

/// Fetches remote-config.json, an object of keys and values, and keeps what was activated in
/// remote-config-active.json.
class LocalRemoteConfig final : public RemoteConfig {
public:
    explicit LocalRemoteConfig(ServiceHost& host);

    void SetDefaults(ConfigValues values) override { defaults = std::move(values); }
    void Fetch(std::function<void(const FetchResult&)> done) override;
    void ActivateFetched() override;
    ConfigValue GetValue(std::string_view key) const override;

private:
    ServiceHost& host;
    ConfigValues defaults;
    ConfigValues active;
    std::optional<ConfigValues> fetched;
};

} // namespace hk
