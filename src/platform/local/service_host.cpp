/*
 * Runs the answers that services have posted, keeping one that fails from stopping the rest, and
 * judges from the network and the outages whether a service can be reached.
 */
#include "platform/local/service_host.h"

#include "engine/core/content_error.h"
#include "engine/core/log.h"
#include "platform/network.h"

#include <utility>

namespace hk {

void ServiceHost::Deliver()
{
    // The list is emptied before the first call, so an answer that posts another does not change
    // the vector being walked.
    for (const std::function<void()>& answer : std::exchange(answers, {})) {
        try {
            answer();
        } catch (const ContentError& error) {
            detail::KeepContentError(error);
        } catch (const std::exception& error) {
            log::Fault("A service's callback failed: {}", error.what());
        }
    }
}

void ServiceHost::SetFailing(Service service, bool failing)
{
    if (failing) {
        outages.insert(service);
    } else {
        outages.erase(service);
    }
}

bool ServiceHost::CanReach(Service service) const
{
    return network.IsReachable() && !IsFailing(service);
}

} // namespace hk
