#pragma once

#include <functional>
#include <optional>
#include <string>

namespace hk {

enum class DependencyStatus { Available, UnavailableOther };

struct MessagingHandlers {
    std::function<void(const std::string& token)> onToken;
    std::function<void(const std::string& sender)> onMessage;
};

/// What the cloud's analytics, crash reports, database and remote configuration have in common.
class CloudApp {
public:
    virtual ~CloudApp() = default;
    virtual void CheckDependencies(std::function<void(DependencyStatus)> done) = 0;
    /// The id stays the same for as long as the game is installed. Empty on failure.
    virtual void RequestInstallationId(std::function<void(std::optional<std::string>)> done) = 0;
    virtual void SubscribeToMessaging(MessagingHandlers handlers) = 0;
};

} // namespace hk
