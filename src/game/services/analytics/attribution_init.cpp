/*
 * Starts install attribution from the scene's start hook, passing on the token held in the game
 * settings.
 */
#include "game/services/analytics/attribution_init.h"

#include "engine/prelude.h"
#include "platform/platform.h"
#include "platform/services/hosted_services.h"
#include "platform/settings.h"

namespace hk {

HK_COMPONENT(AttributionInit);

void AttributionInit::OnStart()
{
    InitAttribution(GameSettings().attributionToken);
}

void AttributionInit::InitAttribution(const std::string& appToken)
{
    // The token is the one value that varies with the caller; environment, logging and background
    // sending are fixed here for every build.
    Services().attribution.Start({.appToken = appToken,
                                  .environment = AttributionConfig::Environment::Production,
                                  .allowLogSuppression = true,
                                  .logLevel = AttributionConfig::LogLevel::Info,
                                  .sendInBackground = true});
}

} // namespace hk
