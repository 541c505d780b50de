#pragma once

#include "platform/local/service_host.h"
#include "platform/services/analytics.h"

#include <optional>

namespace hk {

/// Appends events to analytics.jsonl.
class LocalAnalytics final : public AnalyticsService {
public:
    explicit LocalAnalytics(ServiceHost& host) : host(host) {}

    void CustomEvent(std::string_view name, const EventParameters& parameters) override;

private:
    ServiceHost& host;
};

/// Appends events to cloud-analytics.jsonl, each with the start of its session and the user's sign-up method.
class LocalCloudAnalytics final : public CloudAnalytics {
public:
    explicit LocalCloudAnalytics(ServiceHost& host) : host(host) {}

    void SetCollectionEnabled(bool enabled) override { collecting = enabled; }
    void SetSignUpMethod(std::string_view method) override { signUpMethod = method; }
    void SetSessionTimeout(std::chrono::seconds timeout) override { sessionTimeout = timeout; }
    void LogEvent(std::string_view name, const EventParameters& parameters) override;

private:
    ServiceHost& host;
    bool collecting = false;
    std::string signUpMethod;
    std::chrono::seconds sessionTimeout{};
    DateTime sessionStart;
    DateTime lastEvent;
};

/// Appends faults to crash-reports.jsonl.
class LocalCrashReports final : public CrashReportService {
public:
    explicit LocalCrashReports(ServiceHost& host) : host(host) {}
    ~LocalCrashReports() override;

    void Start() override;

private:
    ServiceHost& host;
    bool started = false;
};

/// Appends each launch to attribution.jsonl. The app token is never written.
class LocalAttribution final : public AttributionService {
public:
    explicit LocalAttribution(ServiceHost& host) : host(host) {}

    void Start(const AttributionConfig& config) override;

private:
    ServiceHost& host;
};

} // namespace hk
