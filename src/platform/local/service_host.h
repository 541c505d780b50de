#pragma once

#include "platform/clock.h"
#include "platform/folders.h"
#include "platform/local/service_screens.h"

#include <functional>
#include <set>
#include <vector>

namespace hk {

class Desktop;
class Network;
struct Settings;

/// What can be made to fail.
enum class Service {
    Analytics,
    Dependencies,
    InstallationId,
    RemoteConfig,
    DatabaseRead,
    DatabaseWrite,
    AdLoad,
    AdShow,
    SignIn,
    Achievements,
    Leaderboards,
    Notifications,
    Share,
};

/// The parts of the platform that the bundled services stand on.
struct Surroundings {
    const Folders& folders;
    const Settings& settings;
    const Clock& clock;
    const Network& network;
    Desktop& desktop;
};

/// What the bundled services share: their surroundings, the answers that wait for the next frame, and the outages.
class ServiceHost : public Surroundings {
public:
    explicit ServiceHost(const Surroundings& surroundings) : Surroundings(surroundings) {}

    std::filesystem::path File(std::string_view name) const { return folders.Services() / name; }

    void Post(std::function<void()> answer) { answers.push_back(std::move(answer)); }
    /// Calls `done`, which may be empty, with `result` on the next frame.
    template <class Callback, class Result>
    void Answer(Callback done, Result result)
    {
        if (done) {
            Post([done = std::move(done), result = std::move(result)] { done(result); });
        }
    }
    /// What an answer posts in its turn waits for the next delivery.
    void Deliver();

    void SetFailing(Service service, bool failing);
    bool IsFailing(Service service) const { return outages.contains(service); }
    /// For a service that would be at the far end of the network.
    bool CanReach(Service service) const;

    std::unique_ptr<ServiceScreens> screens;

private:
    std::vector<std::function<void()>> answers;
    std::set<Service> outages;
};

} // namespace hk
