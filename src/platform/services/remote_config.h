#pragma once

#include "platform/date_time.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace hk {

/// A remote value is a text that can be read as either kind; one that does not fit reads as false or 0.
struct ConfigValue {
    std::string text;

    bool AsBool() const;
    std::int64_t AsLong() const;
};
using ConfigValues = std::map<std::string, ConfigValue, std::less<>>;

struct FetchResult {
    enum class Request { Completed, Faulted, Cancelled };
    enum class Status { Success, Pending, Throttled, Failed };

    Request request = Request::Faulted;
    Status status = Status::Failed;
    /// When the values were fetched, or until when fetching is throttled.
    DateTime time;
};

/// Values that can be changed without a release. Fetched values count only once activated, and then persist.
class RemoteConfig {
public:
    virtual ~RemoteConfig() = default;
    virtual void SetDefaults(ConfigValues defaults) = 0;
    /// Always asks the service; nothing is served from a cache.
    virtual void Fetch(std::function<void(const FetchResult&)> done) = 0;
    virtual void ActivateFetched() = 0;
    virtual ConfigValue GetValue(std::string_view key) const = 0;
};

} // namespace hk
