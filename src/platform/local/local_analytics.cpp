/*
 * Writes analytics events, faults and launches as JSON lines, one log for each service. They all
 * go through Record, which drops them while the host has analytics failing.
 */
#include "platform/local/local_analytics.h"

#include "engine/core/log.h"
#include "platform/local/json_file.h"

namespace hk {
namespace {

void Record(const ServiceHost& host, std::string_view file, std::string_view event, const EventParameters& parameters,
            const Json& extras = Json::object())
{
    if (host.IsFailing(Service::Analytics)) {
        return;
    }
    Json record{{"time", host.clock.Now().ToString()}, {"event", event}, {"params", Json::object()}};
    for (const EventParameter& parameter : parameters) {
        // The visitor stores each value in its own type, so numbers stay numbers in the JSON. A
        // repeated name keeps its last value.
        std::visit([&](const auto& value) { record["params"][std::string(parameter.name)] = value; }, parameter.value);
    }
    record.update(extras);
    AppendJsonLine(host.File(file), record);
}

} // namespace

void LocalAnalytics::CustomEvent(std::string_view name, const EventParameters& parameters)
{
    Record(host, "analytics.jsonl", name, parameters);
}

void LocalCloudAnalytics::LogEvent(std::string_view name, const EventParameters& parameters)
{
    if (!collecting) {
        return;
    }
    const DateTime now = host.clock.Now();
    // The gap is measured from the last event, not from the session's start. With a timeout of
    // 1800 seconds, an event exactly 1800 seconds after the last one continues the session, and a
    // later one opens a new session.
    if (now > lastEvent.AddSeconds(static_cast<double>(sessionTimeout.count()))) {
        sessionStart = now;
    }
    lastEvent = now;
    Record(host, "cloud-analytics.jsonl", name, parameters,
           {{"session", sessionStart.ToString()}, {"signUpMethod", signUpMethod}});
}

LocalCrashReports::~LocalCrashReports()
{
    // The listener holds `this`, so it must go before the object does. An object that was never
    // started leaves the listener alone, as it may be another's.
    if (started) {
        log::SetFaultListener(nullptr);
    }
}

void LocalCrashReports::Start()
{
    started = true;
    log::SetFaultListener([this](std::string_view fault) {
        Record(host, "crash-reports.jsonl", "Fault", {{"Message", std::string(fault)}});
    });
}

void LocalAttribution::Start(const AttributionConfig& config)
{
    constexpr std::string_view kFile = "attribution.jsonl";
    std::error_code unreadable;
    // This must be asked before Record creates the file. A launch counts as an install until a
    // first record has been written.
    const bool firstLaunch = !std::filesystem::exists(host.File(kFile), unreadable);
    const bool production = config.environment == AttributionConfig::Environment::Production;
    Record(host, kFile, firstLaunch ? "Install" : "Launch", {{"Production", production}});
}

} // namespace hk
