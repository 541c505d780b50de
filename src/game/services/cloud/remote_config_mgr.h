/*
 * Declares the static face of the remote configuration, which callers can use without holding the
 * component. Typed getters pass a fixed key to Loaded, which checks that the instance exists and
 * that a fetch has ended before it asks the service. The keys are shared with init, so each getter
 * reads the same name that a default was registered for.
 */
#pragma once

#include "engine/scene/component.h"
#include "platform/services/remote_config.h"

namespace hk {

/// Fetches the remote configuration once for each launch and copies it into the game controller. The end of the first
/// fetch of an installation is also its first-open milestone. The getters answer false or 0 until a fetch has ended.
class RemoteConfigMgr : public Component {
public:
    static RemoteConfigMgr* Instance() { return instance.Get(); }
    // Points into the component, so it is valid only as long as the instance lives. It shows the
    // registered defaults, not fetched values, and is null without an instance.
    static const ConfigValues* ConfValues() { return instance ? &instance->defaultsValues : nullptr; }

    /// Registers the defaults and starts the fetch.
    static void init();
    void FetchDataAsync();
    void FetchComplete(const FetchResult& task);

    static bool getInterstitials() { return Loaded(kInterstitials).AsBool(); }
    static bool getHidePackageVideoForHC() { return Loaded(kHidePackageVideoForHC).AsBool(); }
    // The integer getters return 64 bits; CopyToController clamps them to int for the controller.
    static std::int64_t getOverrideMinutesForPackageVideoForHC()
    {
        return Loaded(kOverrideMinutesForPackageVideoForHC).AsLong();
    }
    static bool getForceDunekindGameOver() { return Loaded(kForceDunekindGameOver).AsBool(); }
    static std::int64_t getOverrideMinutesForGiftDunekind() { return Loaded(kOverrideMinutesForGiftDunekind).AsLong(); }
    static std::int64_t getOverrideMinutesToFillIdleGenerator()
    {
        return Loaded(kOverrideMinutesToFillIdleGenerator).AsLong();
    }
    static bool getDisableBombPlacementRemotely() { return Loaded(kDisableBombPlacementRemotely).AsBool(); }
    static bool getDisableDailyRewardRemotely() { return Loaded(kDisableDailyRewardRemotely).AsBool(); }
    static std::int64_t getOverrideSecondsForInterstitial() { return Loaded(kOverrideSecondsForInterstitial).AsLong(); }
    // Checks only for the instance, so unlike the typed getters it can reach the service before a
    // fetch has ended.
    static ConfigValue getValueConf(std::string_view key);
    static void showConfValue() {}

    void OnCreate() override;

private:
    // The ending of each key matters: init derives the default from it.
    static constexpr auto kInterstitials = "config_interstitials_bool";
    static constexpr auto kHidePackageVideoForHC = "config_hide_Package_Video_For_HC_bool";
    static constexpr auto kOverrideMinutesForPackageVideoForHC = "config_override_Minutes_For_Package_Video_For_HC_int";
    static constexpr auto kForceDunekindGameOver = "config_force_Dunekind_Game_Over_bool";
    static constexpr auto kOverrideMinutesForGiftDunekind = "config_override_Minutes_For_Gift_Dunekind_int";
    static constexpr auto kOverrideMinutesToFillIdleGenerator = "config_override_Minutes_To_Fill_Idle_Generator_int";
    static constexpr auto kDisableBombPlacementRemotely = "config_disable_Bomb_Placement_Remotely_bool";
    static constexpr auto kDisableDailyRewardRemotely = "config_disable_Daily_Reward_Remotely_bool";
    static constexpr auto kOverrideSecondsForInterstitial = "config_override_Seconds_For_Interstitial_int";

    static ConfigValue Loaded(std::string_view key);
    static void CopyToController();

    static inline Ref<RemoteConfigMgr> instance;

    // Filled by init, and empty before that.
    ConfigValues defaultsValues;
    // Set at the end of any fetch, failed ones included, and never cleared here.
    bool loadConfValues = false;
};

} // namespace hk
