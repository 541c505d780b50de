#pragma once

#include "engine/core/ref.h"

#include <memory>

namespace hk {

class Ad;
class AdManager;

/// The game controller's ads: one ad object for each placement, none of which exists without the player's consent.
struct AdInventory {
    using Slot = std::shared_ptr<Ad>;

    /// Passes the consent on to the ad networks, and replaces every ad object by one that is loading.
    void InitAds();
    void InitAdMediation() {}

    Ref<AdManager> _adManager;
    /// Whether the video asked for last has earned its reward.
    bool videoSuccess = false;

    Slot rewardedloadingGame;
    Slot rewardedlifes;
    Slot rewardeddunekind;
    Slot rewardeddunekindGameOver;
    Slot rewardedreduceTime;
    Slot rewardeddoubleReward;
    Slot rewardedclaimIdleGenerator;
    Slot rewardedstorePackage;
    Slot rewardedLuckBomb;
    Slot rewardeddailyReward;
    Slot rewardeddunekindGameOverButton;
    Slot interInterstitial_In_Game;
    Slot interInterstitial_To_UI;
    Slot interInterstitial_Loading_Game;
};

} // namespace hk
