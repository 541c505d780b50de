/*
 * Answers whether the game can use its outside services, and shows achievements and interstitials
 * when it can. The checks build on each other, from the network to the ad manager to the player's
 * consent. `AdvanceInterstitialLock` adds up playing time until the lock opens, and
 * `TryShowInterstitial` closes it again with each ad.
 */
#include "game/screens/online.h"

#include "engine/prelude.h"
#include "game/data/database.h"
#include "game/run/game_control.h"
#include "game/run/level_manager.h"
#include "game/services/device/internet_class.h"
#include "game/services/social/social_manager.h"
#include "platform/network.h"
#include "platform/platform.h"

namespace hk {
namespace {
constexpr float kFirstLockSeconds = 60;
}

bool IsOnline()
{
    // The probe is left out when the network is down, which spares its wait.
    return Net().IsReachable() && InternetClass::hasConnection();
}

bool CanReachServices()
{
    return IsOnline() && Game()._adManager;
}

bool CanShowVideo()
{
    return Game().allowDataCollection && CanReachServices();
}

bool TryShowAchievements(std::string_view screenName)
{
    if (!CanReachServices()) {
        return false;
    }
    log::Note("si esta buscando el achievement en el {}", screenName);
    if (Game()._socialManager) {
        Game()._socialManager->ShowAchieves();
    } else {
        log::Note("There are no social services to show the achievements");
    }
    return true;
}

void AdvanceInterstitialLock(float extraSeconds)
{
    GameControl& game = Game();
    if (!game.isInterstitialLockedByTime) {
        return;
    }
    // Adds the whole run so far, so call it once a run. Against a first lock of 60 seconds, runs
    // of 25 add up to 25, 50 and 75, and the third opens it.
    game.interstitialLockedProgressTime += Time::Now() - Level().gameTime_Start;
    const float lock =
        game.isTheFirstInterstitialAdBlocking ? kFirstLockSeconds : static_cast<float>(game.interstitialLockedTime);
    if (game.interstitialLockedProgressTime > lock + extraSeconds) {
        game.isInterstitialLockedByTime = false;
        game.isTheFirstInterstitialAdBlocking = false;
    }
}

bool TryShowInterstitial(AdManager::videoPlacement placement, Node& screen)
{
    GameControl& game = Game();
    const bool hasPaid = Level().isReviveRacquetConsumed || DataBase::GetSpendByWeek() != 0;
    // The network test comes last because it may block, and it also ensures that `_adManager` is
    // there below.
    if (!game.allowDataCollection || game.isInterstitialLockedByTime || game.disable_Interstitials_Remotely ||
        hasPaid || !CanReachServices()) {
        return false;
    }
    game.isInterstitialLockedByTime = true;
    game.interstitialLockedProgressTime = 0;
    game._adManager->ShowInterstitial(placement, screen);
    return true;
}

} // namespace hk
