/*
 * Starts the crash reports the first time init runs with the cloud services initialized; a call
 * before that changes nothing, so init can be repeated until it takes effect.
 */
#include "game/services/cloud/crash_reporting.h"

#include "engine/core/log.h"
#include "game/services/cloud/cloud_services.h"
#include "platform/platform.h"
#include "platform/services/hosted_services.h"

#include <stdexcept>

namespace hk {

void CrashReporting::init()
{
    if (crashReportingInitialized || !CloudServices::Initialized()) {
        return;
    }
    log::Note("Starting the crash reports");
    Services().crashReports.Start();
    crashReportingInitialized = true;
}

void CrashReporting::testException()
{
    throw std::invalid_argument("A test of the crash reports");
}

} // namespace hk
