/*
 * Asks the cloud app for its dependency status and keeps the answer. The reply comes through
 * `OnChecked`, and `CloudServices` polls the resulting flag each frame before it starts anything
 * else.
 */
#include "game/services/cloud/cloud_app_bootstrap.h"

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "game/services/while_alive.h"
#include "platform/platform.h"
#include "platform/services/hosted_services.h"

namespace hk {

void CloudAppBootstrap::initCloudApp()
{
    if (!cloudAppInitialized) {
        log::Note("Checking the cloud app's dependencies");
        Services().cloudApp.CheckDependencies(WhileAlive(this, &CloudAppBootstrap::OnChecked));
    }
}

void CloudAppBootstrap::OnChecked(DependencyStatus status)
{
    // Kept on failure too, so `DepStatus` can tell why the flag stayed false.
    dependencyStatus = status;
    if (status != DependencyStatus::Available) {
        log::Error("The cloud app's dependencies are not available: {}", EnumName(status));
        return;
    }
    log::Note("The cloud app's dependencies are available");
    cloudAppInitialized = true;
}

} // namespace hk
