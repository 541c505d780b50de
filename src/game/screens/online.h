// What the screens ask before they use anything outside the game. All of it may block for the probe's time-out.
#pragma once

#include "game/services/ads/ad_manager.h"

namespace hk {

/// The network is up and the probe is answered.
bool IsOnline();
/// Online, with an ad manager: the test before a video, the games service or a web page.
bool CanReachServices();
/// The same, for a player who has consented to ads.
bool CanShowVideo();

/// Shows the games service's achievements. False when the services cannot be reached.
bool TryShowAchievements(std::string_view screenName);

/// Counts this run's length towards the wait between two interstitials, which lasts `extraSeconds` longer here.
void AdvanceInterstitialLock(float extraSeconds);
/// Shows an interstitial unless the wait, the player's consent, a purchase or the network speaks against it. When it
/// answers true, the ad manager calls the screen's `ContinueLoadingScene`.
bool TryShowInterstitial(AdManager::videoPlacement placement, Node& screen);

} // namespace hk
