#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace hk {

struct EventParameter {
    std::string_view name;
    std::variant<std::int64_t, bool, std::string> value;
};
using EventParameters = std::vector<EventParameter>;

/// The first of the two analytics sinks. It needs no set-up.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    virtual void CustomEvent(std::string_view name, const EventParameters& parameters) = 0;
};

/// The cloud app's analytics sink, which drops events until collection is switched on.
class CloudAnalytics {
public:
    virtual ~CloudAnalytics() = default;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetSignUpMethod(std::string_view method) = 0;
    /// An event that comes after this long a silence opens a new session.
    virtual void SetSessionTimeout(std::chrono::seconds timeout) = 0;
    virtual void LogEvent(std::string_view name, const EventParameters& parameters) = 0;
};

/// Once started, reports every fault that the engine catches.
class CrashReportService {
public:
    virtual ~CrashReportService() = default;
    virtual void Start() = 0;
};

struct AttributionConfig {
    enum class Environment { Sandbox, Production };
    enum class LogLevel { Suppressed, Info };

    std::string appToken;
    Environment environment = Environment::Sandbox;
    bool allowLogSuppression = false;
    LogLevel logLevel = LogLevel::Suppressed;
    bool sendInBackground = false;
};

/// Counts installations and launches.
class AttributionService {
public:
    virtual ~AttributionService() = default;
    virtual void Start(const AttributionConfig& config) = 0;
};

} // namespace hk
