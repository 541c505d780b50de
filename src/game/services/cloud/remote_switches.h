#pragma once

namespace hk {

/// The game controller's copies of the remote configuration. They stay as they are here until a fetch has ended.
struct RemoteSwitches {
    bool disable_Interstitials_Remotely = false;
    bool hide_Package_Video_For_HC = false;
    int override_Minutes_For_Package_Video_For_HC = 0;
    bool force_Dunekind_Game_Over = false;
    int override_Minutes_For_Gift_Dunekind = 0;
    int override_Minutes_To_Fill_Idle_Generator = 0;
    bool disable_Bomb_Placement_Remotely = false;
    bool disable_Daily_Reward_Remotely = false;
    int override_Seconds_For_Interstitial = 0;
    /// Seconds between two interstitials.
    int interstitialLockedTime = 0;
};

} // namespace hk
