#pragma once

#include <chrono>
#include <cstddef>
#include <string>

namespace hk {

struct HttpAnswer {
    enum class Outcome { Answered, TimedOut, Failed };

    Outcome outcome = Outcome::Failed;
    int status = 0;
    std::string body;
};

/// The device's connection.
class Network {
public:
    explicit Network(bool offline) : offline(offline) {}

    /// Says only that an interface is up, not that a request would go through.
    bool IsReachable() const { return !offline; }
    void SetOffline(bool value) { offline = value; }

    /// A blocking HTTP GET that reads at most `maxBytes` of the body. The empty address stands for the bundled
    /// services, which answer at once.
    HttpAnswer Get(const std::string& url, std::chrono::milliseconds timeout, std::size_t maxBytes) const;

    /// Whether `Get` can ask for `url` at all: a web address with a host, its http:// or https:// written or not.
    static bool CanFetch(const std::string& url);

private:
    bool offline;
};

} // namespace hk
