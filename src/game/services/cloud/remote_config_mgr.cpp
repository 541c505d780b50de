/*
 * Carries remote configuration from the hosted service into the game controller. init registers a
 * default for each key and starts a fetch; when the fetch ends, in whatever way, FetchComplete
 * opens the getters and copies their values across. The component must exist before init is
 * called, because init does nothing without an instance.
 */
#include "game/services/cloud/remote_config_mgr.h"

#include "engine/prelude.h"
#include "game/run/game_control.h"
#include "game/services/while_alive.h"
#include "platform/platform.h"
#include "platform/services/hosted_services.h"

#include <limits>

namespace hk {
namespace {

constexpr int kDefaultSecondsBetweenInterstitials = 120;
constexpr std::string_view kFirstOpenKey = "UA_FirstOpen";

// Clamps where a plain cast would change the number: 3000000000 becomes 2147483647.
int Narrow(std::int64_t value)
{
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::string_view Summary(FetchResult::Request request)
{
    if (request == FetchResult::Request::Completed) {
        return "Fetch completed successfully!";
    }
    return request == FetchResult::Request::Cancelled ? "Fetch canceled." : "Fetch encountered an error.";
}

} // namespace

void RemoteConfigMgr::OnCreate()
{
    // A second component removes itself and returns before it can replace the instance that holds
    // the defaults and the loaded flag.
    if (instance) {
        Remove();
        return;
    }
    log::Note("Create Instance RemoteConfigMgr");
    instance = this;
    GetNode().KeepAcrossScenes();
}

void RemoteConfigMgr::init()
{
    if (!instance) {
        return;
    }
    for (const std::string key :
         {kInterstitials, kHidePackageVideoForHC, kOverrideMinutesForPackageVideoForHC, kForceDunekindGameOver,
          kOverrideMinutesForGiftDunekind, kOverrideMinutesToFillIdleGenerator, kDisableBombPlacementRemotely,
          kDisableDailyRewardRemotely, kOverrideSecondsForInterstitial}) {
        // The suffix of the key picks the default, so a new switch must end in _bool to start as
        // "false"; any other name starts as "0".
        instance->defaultsValues[key] = {key.ends_with("_bool") ? "false" : "0"};
    }
    Services().remoteConfig.SetDefaults(instance->defaultsValues);
    instance->FetchDataAsync();
}

void RemoteConfigMgr::FetchDataAsync()
{
    log::Note("RemoteConfig --> Fetching data...");
    Services().remoteConfig.Fetch(WhileAlive(this, &RemoteConfigMgr::FetchComplete));
}

void RemoteConfigMgr::FetchComplete(const FetchResult& task)
{
    log::Note("RemoteConfig --> {}", Summary(task.request));
    switch (task.status) {
    case FetchResult::Status::Success:
        // Only a successful fetch is activated, and this comes before CopyToController so that the
        // copy can see the new values.
        Services().remoteConfig.ActivateFetched();
        log::Note("RemoteConfig --> Remote data loaded and ready (last fetch time {0}).", task.time.ToString());
        break;
    case FetchResult::Status::Pending:
        log::Note("RemoteConfig --> Latest Fetch call still pending.");
        break;
    case FetchResult::Status::Throttled:
        log::Note("RemoteConfig --> Fetch throttled until {}", task.time.ToString());
        break;
    case FetchResult::Status::Failed:
        log::Note("RemoteConfig --> Fetch failed for unknown reason");
        break;
    }
    // Must be set before the copy: the getters read through Loaded, which gives an empty value
    // until then, and the controller would receive only false and 0. It is set after a failed
    // fetch as well, so the service's values are used then too.
    loadConfValues = true;
    CopyToController();

    // The stored 1 survives restarts, so the milestone is reported once, even if that first fetch
    // failed.
    if (Prefs().GetInt(kFirstOpenKey) == 0) {
        Game().GA_UA_FirstOpen();
        Prefs().SetInt(kFirstOpenKey, 1);
    }
}

void RemoteConfigMgr::CopyToController()
{
    RemoteSwitches& to = Game();
    to.disable_Interstitials_Remotely = getInterstitials();
    to.hide_Package_Video_For_HC = getHidePackageVideoForHC();
    to.override_Minutes_For_Package_Video_For_HC = Narrow(getOverrideMinutesForPackageVideoForHC());
    to.force_Dunekind_Game_Over = getForceDunekindGameOver();
    to.override_Minutes_For_Gift_Dunekind = Narrow(getOverrideMinutesForGiftDunekind());
    to.override_Minutes_To_Fill_Idle_Generator = Narrow(getOverrideMinutesToFillIdleGenerator());
    to.disable_Bomb_Placement_Remotely = getDisableBombPlacementRemotely();
    to.disable_Daily_Reward_Remotely = getDisableDailyRewardRemotely();
    to.override_Seconds_For_Interstitial = Narrow(getOverrideSecondsForInterstitial());
    // A value below 1 means no override: 0 gives 120 seconds between interstitials, while 90 gives
    // 90.
    to.interstitialLockedTime = to.override_Seconds_For_Interstitial >= 1 ? to.override_Seconds_For_Interstitial
                                                                          : kDefaultSecondsBetweenInterstitials;
}

ConfigValue RemoteConfigMgr::getValueConf(std::string_view key)
{
    if (!instance) {
        log::Note("RemoteConfig --> Error al leer valores default");
        return {};
    }
    return Services().remoteConfig.GetValue(key);
}

ConfigValue RemoteConfigMgr::Loaded(std::string_view key)
{
    return instance && instance->loadConfValues ? getValueConf(key) : ConfigValue();
}

} // namespace hk
