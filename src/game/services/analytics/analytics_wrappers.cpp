/*
 * Reports each game event to up to two sinks. A method builds the parameters for the first sink
 * and calls `Send`, which delivers them if data collection is allowed and returns the cloud's
 * catalogue, or null when there is nothing more to do. With a catalogue in hand, the method passes
 * on its raw arguments, and `AnalyticsEvents` builds its own list from them under its own keys.
 * Some methods also change stored progress before they report, so they must be called even for
 * players who refuse data collection.
 */
#include "game/services/analytics/analytics_wrappers.h"

#include "game/data/database.h"
#include "game/data/stored_values.h"
#include "game/services/analytics/analytics_events.h"
#include "game/services/cloud/cloud_services.h"
#include "platform/platform.h"
#include "platform/services/hosted_services.h"

namespace hk {
namespace {

// These numbers are sent as `Item` and are what tells the two sources of a reward apart.
// Renumbering them would give new events a different meaning from those already collected.
constexpr int kGiftItem = 0;
constexpr int kIdleGeneratorItem = 1;
// One counter shared by player upgrades, specials, skins, parachutes and platforms. Under a new
// key the counting would start afresh, leaving the old count behind.
constexpr std::string_view kAcquisitionsKey = "OverallProgress";

} // namespace

// The one gate for consent: without `allowDataCollection` neither sink hears of the event, since
// the null result also stops the caller from going on to the cloud. Otherwise the first sink is
// served here and the cloud's catalogue is returned. That may be null as well, so callers test it;
// the first sink has its event by then in either case.
AnalyticsEvents* AnalyticsWrappers::Send(std::string_view event, const EventParameters& parameters) const
{
    if (!allowDataCollection) {
        return nullptr;
    }
    Services().analytics.CustomEvent(event, parameters);
    return CloudServices::Analytics();
}

// Shows the pattern of the methods below. For booster 3 the first sink gets `BoosterID` 3 and the
// name within `parameters`, and the cloud then gets the same values as plain arguments. A new
// parameter must therefore be added in both classes to reach both sinks.
void AnalyticsWrappers::GA_boosterUsed(int maxDistance, int gamePlayTimes, int boostID, const std::string& boostName)
{
    const EventParameters parameters =
        WithProgress(maxDistance, gamePlayTimes, {{"BoosterID", boostID}, {"Booster", boostName}});
    if (auto* cloud = Send("BoosterUsed", parameters)) {
        cloud->GA_boosterUsed(maxDistance, gamePlayTimes, boostID, boostName);
    }
}

void AnalyticsWrappers::GA_hitTheBoss(int hitNumber, int maxDistance, int gamePlayTimes)
{
    if (auto* cloud = Send("HitTheBoss", WithProgress(maxDistance, gamePlayTimes, {{"HitNumber", hitNumber}}))) {
        cloud->GA_hitTheBoss(hitNumber, maxDistance, gamePlayTimes);
    }
}

void AnalyticsWrappers::GA_defeatTheBoss(int maxDistance, int gamePlayTimes)
{
    // Saving comes first and does not depend on `Send`, so the stats are stored even when nothing
    // may be reported.
    DataBase::TobbinRescued_SaveStats();
    if (auto* cloud = Send("DefeatTheBoss", WithProgress(maxDistance, gamePlayTimes))) {
        cloud->GA_defeatTheBoss(maxDistance, gamePlayTimes);
    }
}

void AnalyticsWrappers::GA_newMaxDistance(int maxDistance, int gamePlayTimes)
{
    if (auto* cloud = Send("NewMaxDistance", WithProgress(maxDistance, gamePlayTimes))) {
        cloud->GA_newMaxDistance(maxDistance, gamePlayTimes);
    }
}

// The two currency keys begin with a small letter in this sink only; the cloud's catalogue writes
// them with a capital.
void AnalyticsWrappers::GA_finishGame(int maxDistance, int gamePlayTimes, int currentDistance, int softCurrencyWon,
                                      int hardCurrencyWon)
{
    const EventParameters parameters = WithProgress(maxDistance, gamePlayTimes,
                                                    {{"CurrentDistance", currentDistance},
                                                     {"softCurrencyWon", softCurrencyWon},
                                                     {"hardCurrencyWon", hardCurrencyWon}});
    if (auto* cloud = Send("FinishGame", parameters)) {
        cloud->GA_finishGame(maxDistance, gamePlayTimes, currentDistance, softCurrencyWon, hardCurrencyWon);
    }
}

// The hits are passed on whole, and the cloud's method expands them again with `ParametersOf`, so
// both lists hold the same keys.
void AnalyticsWrappers::GA_levelStatsEnemies(int maxDistance, int gamePlayTimes, int currentDistance,
                                             const EnemiesHit& hits)
{
    const EventParameters parameters = WithProgress(maxDistance, gamePlayTimes, ParametersOf(currentDistance, hits));
    if (auto* cloud = Send("LevelStatsEnemies", parameters)) {
        cloud->GA_levelStatsEnemies(maxDistance, gamePlayTimes, currentDistance, hits);
    }
}

void AnalyticsWrappers::GA_levelStatsMiniGames(int maxDistance, int gamePlayTimes, int currentDistance,
                                               const MinigamesPlayed& played)
{
    const EventParameters parameters = WithProgress(maxDistance, gamePlayTimes, ParametersOf(currentDistance, played));
    if (auto* cloud = Send("LevelStatsMiniGames", parameters)) {
        cloud->GA_levelStatsMiniGames(maxDistance, gamePlayTimes, currentDistance, played);
    }
}

// The first sink's key is `tutorialID`, with a small t, unlike the cloud's.
void AnalyticsWrappers::GA_tutorial(int index, int maxDistance, int gamePlayTimes)
{
    if (auto* cloud = Send("Tutorial", WithProgress(maxDistance, gamePlayTimes, {{"tutorialID", index}}))) {
        cloud->GA_tutorial(index, maxDistance, gamePlayTimes);
    }
}

// Buying a booster is only reported. Unlike the upgrades, skins, parachutes and platforms below,
// it does not raise the acquisitions counter.
void AnalyticsWrappers::GA_getBooster(int cost, int boostID, const std::string& boostName, int maxDistance,
                                      int gamePlayTimes)
{
    const EventParameters parameters =
        WithProgress(maxDistance, gamePlayTimes, {{"Cost", cost}, {"BoosterID", boostID}, {"Booster", boostName}});
    if (auto* cloud = Send("GetBooster", parameters)) {
        cloud->GA_getBooster(cost, boostID, boostName, maxDistance, gamePlayTimes);
    }
}

void AnalyticsWrappers::GA_upgradesPlayer(int upgradeID, const std::string& upgradeName, int upgradeLevel,
                                          int maxDistance, int gamePlayTimes)
{
    // Counted before `Send` and whatever it returns, so progress also grows for a player who does
    // not allow data collection. Moving this into the `if` would tie the count to the cloud being
    // available.
    stored::Increase(kAcquisitionsKey);
    const EventParameters parameters =
        WithProgress(maxDistance, gamePlayTimes,
                     {{"UpgradeID", upgradeID}, {"UpgradeName", upgradeName}, {"UpgradeLevel", upgradeLevel}});
    if (auto* cloud = Send("UpgradesPlayer", parameters)) {
        cloud->GA_upgradesPlayer(upgradeID, upgradeName, upgradeLevel, maxDistance, gamePlayTimes);
    }
}

void AnalyticsWrappers::GA_upgradesSpecials(int upgradeID, const std::string& upgradeName, int upgradeLevel,
                                            int maxDistance, int gamePlayTimes)
{
    // Raises the same counter as a player upgrade, so the stored number does not tell the kinds
    // apart.
    stored::Increase(kAcquisitionsKey);
    const EventParameters parameters =
        WithProgress(maxDistance, gamePlayTimes,
                     {{"UpgradeID", upgradeID}, {"UpgradeName", upgradeName}, {"UpgradeLevel", upgradeLevel}});
    if (auto* cloud = Send("UpgradesSpecials", parameters)) {
        cloud->GA_upgradesSpecials(upgradeID, upgradeName, upgradeLevel, maxDistance, gamePlayTimes);
    }
}

void AnalyticsWrappers::GA_getSkin(int cost, int skinID, const std::string& skinName, int maxDistance,
                                   int gamePlayTimes)
{
    // The cost plays no part in the count: a skin got for 0 raises it just as a dear one does.
    stored::Increase(kAcquisitionsKey);
    const EventParameters parameters =
        WithProgress(maxDistance, gamePlayTimes, {{"Cost", cost}, {"SkinID", skinID}, {"Skin", skinName}});
    if (auto* cloud = Send("GetSkin", parameters)) {
        cloud->GA_getSkin(cost, skinID, skinName, maxDistance, gamePlayTimes);
    }
}

void AnalyticsWrappers::GA_getParachute(int cost, int parachuteID, const std::string& parachuteName, int maxDistance,
                                        int gamePlayTimes)
{
    // As with skins, the count goes up on each call. Nothing here checks whether this parachute
    // was reported before, so callers should call once for each one acquired.
    stored::Increase(kAcquisitionsKey);
    const EventParameters parameters = WithProgress(
        maxDistance, gamePlayTimes, {{"Cost", cost}, {"ParachuteID", parachuteID}, {"Parachute", parachuteName}});
    if (auto* cloud = Send("GetParachute", parameters)) {
        cloud->GA_getParachute(cost, parachuteID, parachuteName, maxDistance, gamePlayTimes);
    }
}

void AnalyticsWrappers::GA_getPlatform(int cost, int platformID, const std::string& platformName, int maxDistance,
                                       int gamePlayTimes)
{
    // The last of the five methods that raise the counter; it too does so ahead of the consent
    // check.
    stored::Increase(kAcquisitionsKey);
    const EventParameters parameters = WithProgress(
        maxDistance, gamePlayTimes, {{"Cost", cost}, {"PlatformID", platformID}, {"Platform", platformName}});
    if (auto* cloud = Send("GetPlatform", parameters)) {
        cloud->GA_getPlatform(cost, platformID, platformName, maxDistance, gamePlayTimes);
    }
}

void AnalyticsWrappers::GA_openWindow(const std::string& windowName, int maxDistance, int gamePlayTimes)
{
    if (auto* cloud = Send("OpenWindow", WithProgress(maxDistance, gamePlayTimes, {{"WindowName", windowName}}))) {
        cloud->GA_openWindow(windowName, maxDistance, gamePlayTimes);
    }
}

void AnalyticsWrappers::GA_view(const std::string& adLocation, int maxDistance, int gamePlayTimes)
{
    if (auto* cloud = Send("ViewAd", WithProgress(maxDistance, gamePlayTimes, {{"Location", adLocation}}))) {
        cloud->GA_view(adLocation, maxDistance, gamePlayTimes);
    }
}

void AnalyticsWrappers::GA_comment(int maxDistance, int gamePlayTimes)
{
    if (auto* cloud = Send("Comment", WithProgress(maxDistance, gamePlayTimes))) {
        cloud->GA_comment(maxDistance, gamePlayTimes);
    }
}

void AnalyticsWrappers::GA_share(const std::string& sceneInvocation, int maxDistance, int gamePlayTimes)
{
    if (auto* cloud = Send("Share", WithProgress(maxDistance, gamePlayTimes, {{"Scene", sceneInvocation}}))) {
        cloud->GA_share(sceneInvocation, maxDistance, gamePlayTimes);
    }
}

// The flag stays a bool for the first sink, under `logInFirstTime`. The cloud's method names it
// `LogInFirstTime` and sends it as 1 or 0.
void AnalyticsWrappers::GA_login(bool firstTime, int maxDistance, int gamePlayTimes)
{
    const EventParameters parameters = WithProgress(maxDistance, gamePlayTimes, {{"logInFirstTime", firstTime}});
    if (auto* cloud = Send("LogIn", parameters)) {
        cloud->GA_login(firstTime, maxDistance, gamePlayTimes);
    }
}

void AnalyticsWrappers::GA_otherGames(const std::string& IdGame, int maxDistance, int gamePlayTimes)
{
    // Written out in full, without `WithProgress`, just as in the cloud's catalogue, so the two
    // lists have to be kept alike by hand.
    const EventParameters parameters{
        {"GameID", IdGame}, {"MaxDistance", maxDistance}, {"GamePlayTimes", gamePlayTimes}};
    if (auto* cloud = Send("OtherGames", parameters)) {
        cloud->GA_otherGames(IdGame, maxDistance, gamePlayTimes);
    }
}

// Goes to the first sink only: the catalogue that `Send` returns is not used, so the cloud gets no
// event for currency.
void AnalyticsWrappers::GA_getCurrency(int amount, int currencyID, const std::string& currencyName, int maxDistance,
                                       int gamePlayTimes)
{
    Send("GetCurrency", WithProgress(maxDistance, gamePlayTimes,
                                     {{"Amount", amount}, {"BoosterID", currencyID}, {"Booster", currencyName}}));
}

// Opening a gift. The argument order differs from that of `GA_idleGenerator`, although both end in
// the same event.
void AnalyticsWrappers::GA_reward(const std::string& itemName, int maxDistance, int gamePlayTimes, bool isFree)
{
    SendOpenReward(kGiftItem, itemName, isFree, maxDistance, gamePlayTimes);
}

// A claim from the idle generator, sent as the same event as a gift and told apart by `Item` 1.
void AnalyticsWrappers::GA_idleGenerator(int maxDistance, int gamePlayTimes, bool isFree, const std::string& itemName)
{
    SendOpenReward(kIdleGeneratorItem, itemName, isFree, maxDistance, gamePlayTimes);
}

// Joins both kinds of reward into one event. A free gift, for example, reaches the first sink as
// `OpenReward` with `Item` 0 and `IsFree` true, and the cloud as `Roulette` with `Item` 0 and
// `IsFree` 1. Note that the cloud's method takes the flag first and the item second.
void AnalyticsWrappers::SendOpenReward(int item, const std::string& itemName, bool isFree, int maxDistance,
                                       int gamePlayTimes)
{
    const EventParameters parameters =
        WithProgress(maxDistance, gamePlayTimes, {{"Item", item}, {"ItemName", itemName}, {"IsFree", isFree}});
    if (auto* cloud = Send("OpenReward", parameters)) {
        cloud->GA_reward(isFree, item, itemName, maxDistance, gamePlayTimes);
    }
}

// Defines one wrapper for each milestone. The name serves three times: as the method's suffix, as
// the text sent to the first sink, and as the cloud method to call. Renaming a milestone therefore
// also renames its event in both sinks.
#define HK_MILESTONE_WRAPPER(name)                                                                                     \
    void AnalyticsWrappers::GA_##name()                                                                                \
    {                                                                                                                  \
        if (auto* cloud = Send(#name)) {                                                                               \
            cloud->GA_##name();                                                                                        \
        }                                                                                                              \
    }
// The same list generates the cloud's methods in `AnalyticsEvents`, so a milestone added to it
// gets its wrapper and its cloud event together. The wrappers pass no parameters, so `Send` falls
// back on its default.
HK_MILESTONES(HK_MILESTONE_WRAPPER)

} // namespace hk
