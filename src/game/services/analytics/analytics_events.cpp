/*
 * Sends the game's events to the cloud analytics. `init` configures the service once the cloud is
 * ready and then raises `analyticsInitialized`, the flag that each later event checks. The event
 * methods build a parameter list, all but `GA_otherGames` with the help of `WithProgress`, and
 * hand it to `Log`, which writes a log line, turns flags into integers and sends the event.
 * Milestones carry no parameters and go through `LogMilestone` instead.
 */
#include "game/services/analytics/analytics_events.h"

#include "engine/core/log.h"
#include "game/services/cloud/cloud_services.h"
#include "platform/platform.h"
#include "platform/services/hosted_services.h"

namespace hk {
namespace {

constexpr std::chrono::minutes kSessionTimeout{30};

} // namespace

// While the cloud is not ready this does nothing, so it can be called again until it succeeds.
// From then on the flag keeps the service from being configured twice.
void AnalyticsEvents::init()
{
    if (!analyticsInitialized && CloudServices::Initialized()) {
        log::Note("Starting the cloud analytics");
        InitializeAnalytics();
    }
}

void AnalyticsEvents::InitializeAnalytics()
{
    CloudAnalytics& cloud = Services().cloudAnalytics;
    log::Note("Enabling data collection.");
    cloud.SetCollectionEnabled(true);
    log::Note("Set user properties.");
    cloud.SetSignUpMethod("Google");
    cloud.SetSessionTimeout(kSessionTimeout);
    // Set last, so that no event goes out before the collection and session settings are made.
    // Until then events are dropped, not queued.
    analyticsInitialized = true;
}

// `logValue` appears only in the log line; the cloud gets just `event` and `parameters`. It is a
// template parameter because callers pass both texts and integers. The list is taken by value, so
// the conversion below works on this method's own copy.
template <class LogValue>
void AnalyticsEvents::Log(std::string_view method, const LogValue& logValue, std::string_view event,
                          EventParameters parameters) const
{
    if (!analyticsInitialized) {
        return;
    }
    log::Note("Execute {}: {}", method, logValue);
    // The cloud knows only texts and integers.
    for (EventParameter& parameter : parameters) {
        // For texts and integers `get_if` gives null and they pass unchanged. The flag lies inside
        // the value being replaced, but it is read before the assignment: an `IsFree` of true
        // becomes the integer 1, false becomes 0.
        if (const bool* flag = std::get_if<bool>(&parameter.value)) {
            parameter.value = *flag ? 1 : 0;
        }
    }
    Services().cloudAnalytics.LogEvent(event, parameters);
}

// The name comes from the milestone macro in the header, which passes it without the GA_ prefix;
// the prefix is put back for the log line only.
void AnalyticsEvents::LogMilestone(std::string_view event) const
{
    if (analyticsInitialized) {
        log::Note("Execute GA_{}", event);
        Services().cloudAnalytics.LogEvent(event, {});
    }
}

// `__func__` gives the method's name for the log line. The event name is spelled out separately,
// so renaming a method does not change what the cloud receives.
void AnalyticsEvents::GA_boosterUsed(int maxDistance, int gamePlayTimes, int boostID, const std::string& boostName)
{
    Log(__func__, boostName, "BoosterUsed",
        WithProgress(maxDistance, gamePlayTimes, {{"Booster", boostName}, {"BoosterID", boostID}}));
}

void AnalyticsEvents::GA_hitTheBoss(int hitNumber, int maxDistance, int gamePlayTimes)
{
    Log(__func__, hitNumber, "HitTheBoss", WithProgress(maxDistance, gamePlayTimes, {{"HitNumber", hitNumber}}));
}

void AnalyticsEvents::GA_defeatTheBoss(int maxDistance, int gamePlayTimes)
{
    Log(__func__, maxDistance, "DefeatTheBoss", WithProgress(maxDistance, gamePlayTimes));
}

void AnalyticsEvents::GA_newMaxDistance(int maxDistance, int gamePlayTimes)
{
    Log(__func__, maxDistance, "NewMaxDistance", WithProgress(maxDistance, gamePlayTimes));
}

// The currency keys start with a capital here, while the wrapper sends `softCurrencyWon` and
// `hardCurrencyWon` to the first sink. Queries have to use the spelling of their own sink.
void AnalyticsEvents::GA_finishGame(int maxDistance, int gamePlayTimes, int currentDistance, int softCurrencyWon,
                                    int hardCurrencyWon)
{
    Log(__func__, currentDistance, "FinishGame",
        WithProgress(maxDistance, gamePlayTimes,
                     {{"CurrentDistance", currentDistance},
                      {"SoftCurrencyWon", softCurrencyWon},
                      {"HardCurrencyWon", hardCurrencyWon}}));
}

// The wrapper builds its list with the same `ParametersOf`, so a change there reaches both sinks.
void AnalyticsEvents::GA_levelStatsEnemies(int maxDistance, int gamePlayTimes, int currentDistance,
                                           const EnemiesHit& hits)
{
    Log(__func__, gamePlayTimes, "LevelStatsEnemies",
        WithProgress(maxDistance, gamePlayTimes, ParametersOf(currentDistance, hits)));
}

void AnalyticsEvents::GA_levelStatsMiniGames(int maxDistance, int gamePlayTimes, int currentDistance,
                                             const MinigamesPlayed& played)
{
    Log(__func__, gamePlayTimes, "LevelStatsMiniGames",
        WithProgress(maxDistance, gamePlayTimes, ParametersOf(currentDistance, played)));
}

// The key is `TutorialID` here and `tutorialID` in the first sink.
void AnalyticsEvents::GA_tutorial(int index, int maxDistance, int gamePlayTimes)
{
    Log(__func__, index, "Tutorial", WithProgress(maxDistance, gamePlayTimes, {{"TutorialID", index}}));
}

void AnalyticsEvents::GA_getBooster(int cost, int boostID, const std::string& boostName, int maxDistance,
                                    int gamePlayTimes)
{
    Log(__func__, boostName, "GetBooster",
        WithProgress(maxDistance, gamePlayTimes, {{"Cost", cost}, {"Booster", boostName}, {"BoosterID", boostID}}));
}

void AnalyticsEvents::GA_upgradesPlayer(int upgradeID, const std::string& upgradeName, int upgradeLevel,
                                        int maxDistance, int gamePlayTimes)
{
    Log(__func__, upgradeName, "UpgradesPlayer",
        WithProgress(maxDistance, gamePlayTimes,
                     {{"UpgradeName", upgradeName}, {"UpgradeLevel", upgradeLevel}, {"UpgradeID", upgradeID}}));
}

void AnalyticsEvents::GA_upgradesSpecials(int upgradeID, const std::string& upgradeName, int upgradeLevel,
                                          int maxDistance, int gamePlayTimes)
{
    Log(__func__, upgradeName, "UpgradesSpecials",
        WithProgress(maxDistance, gamePlayTimes,
                     {{"UpgradeName", upgradeName}, {"UpgradeLevel", upgradeLevel}, {"UpgradeID", upgradeID}}));
}

void AnalyticsEvents::GA_getSkin(int cost, int skinID, const std::string& skinName, int maxDistance, int gamePlayTimes)
{
    Log(__func__, skinName, "GetSkin",
        WithProgress(maxDistance, gamePlayTimes, {{"Cost", cost}, {"Skin", skinName}, {"SkinID", skinID}}));
}

void AnalyticsEvents::GA_getParachute(int cost, int parachuteID, const std::string& parachuteName, int maxDistance,
                                      int gamePlayTimes)
{
    Log(__func__, parachuteName, "GetParachute",
        WithProgress(maxDistance, gamePlayTimes,
                     {{"Cost", cost}, {"Parachute", parachuteName}, {"ParachuteID", parachuteID}}));
}

void AnalyticsEvents::GA_getPlatform(int cost, int platformID, const std::string& platformName, int maxDistance,
                                     int gamePlayTimes)
{
    Log(__func__, platformName, "GetPlatform",
        WithProgress(maxDistance, gamePlayTimes,
                     {{"Cost", cost}, {"PlatformID", platformID}, {"Platform", platformName}}));
}

void AnalyticsEvents::GA_openWindow(const std::string& windowName, int maxDistance, int gamePlayTimes)
{
    Log(__func__, windowName, "OpenWindow", WithProgress(maxDistance, gamePlayTimes, {{"WindowName", windowName}}));
}

void AnalyticsEvents::GA_view(const std::string& adLocation, int maxDistance, int gamePlayTimes)
{
    Log(__func__, adLocation, "ViewAd", WithProgress(maxDistance, gamePlayTimes, {{"Location", adLocation}}));
}

void AnalyticsEvents::GA_comment(int maxDistance, int gamePlayTimes)
{
    Log(__func__, maxDistance, "Comment", WithProgress(maxDistance, gamePlayTimes));
}

void AnalyticsEvents::GA_share(const std::string& sceneInvocation, int maxDistance, int gamePlayTimes)
{
    Log(__func__, sceneInvocation, "Share", WithProgress(maxDistance, gamePlayTimes, {{"Scene", sceneInvocation}}));
}

// The log line shows True or False, but the event carries 1 or 0, because `Log` converts the flag.
void AnalyticsEvents::GA_login(bool firstTime, int maxDistance, int gamePlayTimes)
{
    Log(__func__, firstTime ? "True" : "False", "LogIn",
        WithProgress(maxDistance, gamePlayTimes, {{"LogInFirstTime", firstTime}}));
}

// Lists the progress values itself instead of calling `WithProgress`, so a change to that helper
// does not reach this event.
void AnalyticsEvents::GA_otherGames(const std::string& IdGame, int maxDistance, int gamePlayTimes)
{
    Log(__func__, IdGame, "OtherGames",
        {{"GameID", IdGame}, {"MaxDistance", maxDistance}, {"GamePlayTimes", gamePlayTimes}});
}

// The cloud knows this event as `Roulette`, the first sink as `OpenReward`. `itemWon` is not an
// amount: the wrappers pass 0 for a gift and 1 for the idle generator.
void AnalyticsEvents::GA_reward(bool isFree, int itemWon, const std::string& itemName, int maxDistance,
                                int gamePlayTimes)
{
    Log(__func__, itemWon, "Roulette",
        WithProgress(maxDistance, gamePlayTimes, {{"Item", itemWon}, {"IsFree", isFree}, {"ItemName", itemName}}));
}

} // namespace hk
