/*
 * Moves configuration values through two stages: Fetch reads the published file into a waiting
 * set, and ActivateFetched makes that set the active one and saves it. The saved set is read back
 * on construction, so activated values outlast a restart. Until activation, GetValue does not see
 * what was fetched.
 */
#include "platform/local/local_remote_config.h"

#include "platform/local/json_file.h"

namespace hk {
namespace {

constexpr std::string_view kPublishedFile = "remote-config.json";
constexpr std::string_view kActiveFile = "remote-config-active.json";

// Nothing means that the file gave no object, while an empty object gives an empty set. Fetch
// relies on the difference to tell failure from success.
std::optional<ConfigValues> ReadValues(const std::filesystem::path& file)
{
    const std::optional<Json> content = ReadJsonObject(file);
    if (!content) {
        return std::nullopt;
    }
    ConfigValues values;
    for (const auto& entry : content->items()) {
        values[entry.key()] = {TextOf(entry.value())};
    }
    return values;
}

} // namespace

LocalRemoteConfig::LocalRemoteConfig(ServiceHost& host)
    : host(host), active(ReadValues(host.File(kActiveFile)).value_or(ConfigValues()))
{
}

void LocalRemoteConfig::Fetch(std::function<void(const FetchResult&)> done)
{
    // A failed fetch also discards values that were fetched earlier and not yet activated.
    fetched = host.CanReach(Service::RemoteConfig) ? ReadValues(host.File(kPublishedFile)) : std::nullopt;
    const FetchResult success{FetchResult::Request::Completed, FetchResult::Status::Success, host.clock.Now()};
    host.Answer(std::move(done), fetched ? success : FetchResult());
}

void LocalRemoteConfig::ActivateFetched()
{
    // An empty set still replaces active values, which clears them. Only when both are empty is
    // there nothing to write.
    if (!fetched || (fetched->empty() && active.empty())) {
        return;
    }
    active = *fetched;
    Json content = Json::object();
    for (const auto& [key, value] : active) {
        content[key] = value.text;
    }
    WriteJson(host.File(kActiveFile), content);
}

ConfigValue LocalRemoteConfig::GetValue(std::string_view key) const
{
    // Active values take precedence over defaults, and a key in neither gives an empty
    // ConfigValue.
    for (const ConfigValues* values : {&active, &defaults}) {
        if (const auto found = values->find(key); found != values->end()) {
            return found->second;
        }
    }
    return {};
}

} // namespace hk
