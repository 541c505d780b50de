#pragma once

#include "engine/core/ref.h"
#include "platform/services/cloud_app.h"

namespace hk {

/// Runs the cloud app's dependency check. When that fails, the cloud stays off until the next launch.
class CloudAppBootstrap : public Object {
public:
    void initCloudApp();

    bool CloudAppInitialized() const { return cloudAppInitialized; }
    DependencyStatus DepStatus() const { return dependencyStatus; }

private:
    void OnChecked(DependencyStatus status);

    bool cloudAppInitialized = false;
    DependencyStatus dependencyStatus = DependencyStatus::UnavailableOther;
};

} // namespace hk
