#pragma once

#include "engine/scene/component.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace hk {

class Ad;
enum class AdKind;

/// Shows rewarded videos and interstitials, and calls back the screen that asked. Each showing remembers who asked
/// for it, so a reward is granted once, to that screen, and only while it exists. An ad is replaced when it has been
/// shown; one that failed to load is loaded again when it is next asked for.
class AdManager : public Component {
public:
    enum class videoPlacement {
        loadingGame,
        lifes,
        dunekind,
        dunekindGameOver,
        reduceTime,
        doubleReward,
        claimIdleGenerator,
        Interstitial_In_Game,
        Interstitial_To_UI,
        storePackage,
        LuckBomb,
        dailyReward,
        dunekindGameOverButton,
    };

    /// Of the last request.
    videoPlacement currentPlacement = videoPlacement::loadingGame;
    Ref<Node> currentSummoner;

    void ShowVideoAd(videoPlacement vp, Ref<Node> summoner);
    /// The asking screen's scene load continues when the ad closes, or at once when there is none to show.
    void ShowInterstitial(videoPlacement vp, Ref<Node> summoner);

    std::shared_ptr<Ad> CreateAndLoadRewardedAd(const std::string& adUnitId);
    std::shared_ptr<Ad> CreateAndLoadInterstitial(const std::string& adUnitId);
    /// These replace the placement's ad object by one that is loading.
    void refillAd(videoPlacement placement);
    void refillInterstitial(videoPlacement placement);
    void RefillAll();
    void finish() {}

    void OnCreate() override;
    void OnStart() override;

private:
    /// What a placement does to the screen that asked. Any call may be empty.
    struct Reactions {
        Ref<Component> screen;
        /// A video's reward, or what follows an interstitial.
        std::function<void()> proceed;
        /// There was no video after all. The player is told so in any case.
        std::function<void()> unavailable;
        /// The screen tells of a missing video itself, so no dialog comes over it.
        bool saysUnavailable = false;
        /// The video was closed before it had paid.
        std::function<void()> abandoned;
        /// Where the analytics say the video was seen; null for none.
        const char* location = nullptr;
    };

    struct Showing {
        std::shared_ptr<Ad> ad;
        videoPlacement placement;
        Reactions reactions;
        bool earned = false;
    };

    Reactions ReactionsTo(videoPlacement placement, const Ref<Node>& summoner);
    /// False when the placement's ad is not loaded.
    bool TryShow(AdKind kind, const Showing& request);
    bool IsShowing(videoPlacement placement) const;
    Showing* ShowingOf(const Ad* ad);
    Showing EndShowing(const Ad* ad);
    std::function<void()> Handler(const std::shared_ptr<Ad>& ad, void (AdManager::*method)(const Ad*));

    void noVideo(const Showing& request);
    static void failed(const Showing& showing);
    void OnEarnedReward(const Ad* ad);
    void OnVideoFailedToShow(const Ad* ad);
    void OnVideoClosed(const Ad* ad);
    Routine videoSuccess(const Ad* ad);
    void DeleteListeners(const Showing& showing, std::string_view sender);

    void OnInterstitialClosed(const Ad* ad);
    void EndInterstitial(const Ad* ad);
    void DeleteInterstitialListeners(const Showing& showing);

    std::vector<Showing> showings;
};

} // namespace hk
