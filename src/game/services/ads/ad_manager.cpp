/*
 * Loads, shows and replaces ads, and turns their events into reactions of the screen that asked.
 * `kUnits` ties a kind and a placement to a slot of the game controller and a row of the settings.
 * A request that finds a loaded ad adds a `Showing` to `showings`, where the ad's handlers look it
 * up. `EndShowing` takes it off again, after which the screen is told how it went. The slot is
 * refilled only while data collection is allowed.
 */
#include "game/services/ads/ad_manager.h"

#include "engine/core/enum_names.h"
#include "engine/prelude.h"
#include "game/data/database.h"
#include "game/run/game_control.h"
#include "game/screens/ui_controller.h"
#include "platform/platform.h"
#include "platform/services/hosted_services.h"
#include "platform/settings.h"

namespace hk {
namespace {

using Placement = AdManager::videoPlacement;

/// An earned-reward event may trail the close by this long.
constexpr float kRewardDelay = 0.2F;

// Ties a placement to its ad. `slot` is a pointer to a member, so the table can be a constant
// while the ad itself is found in the live controller.
struct AdUnit {
    AdKind kind;
    Placement placement;
    AdInventory::Slot AdInventory::*slot;
    /// Its row among the settings' ad units.
    const char* setting;
};

// The settings key is the slot's own name, turned into a string. Renaming a slot therefore also
// changes the row that `Refill` looks up.
#define HK_AD_UNIT(kind, placement, slot)                                                                              \
    AdUnit                                                                                                             \
    {                                                                                                                  \
        AdKind::kind, Placement::placement, &AdInventory::slot, #slot                                                  \
    }
// The kind is part of the key: `loadingGame` stands here twice, once rewarded and once
// interstitial, with a slot for each. A pair must not be repeated, since `FindUnit` stops at the
// first match.
constexpr std::array kUnits{
    HK_AD_UNIT(Rewarded, loadingGame, rewardedloadingGame),
    HK_AD_UNIT(Rewarded, lifes, rewardedlifes),
    HK_AD_UNIT(Rewarded, dunekind, rewardeddunekind),
    HK_AD_UNIT(Rewarded, doubleReward, rewardeddoubleReward),
    HK_AD_UNIT(Rewarded, reduceTime, rewardedreduceTime),
    HK_AD_UNIT(Rewarded, dunekindGameOver, rewardeddunekindGameOver),
    HK_AD_UNIT(Rewarded, dunekindGameOverButton, rewardeddunekindGameOverButton),
    HK_AD_UNIT(Rewarded, claimIdleGenerator, rewardedclaimIdleGenerator),
    HK_AD_UNIT(Rewarded, storePackage, rewardedstorePackage),
    HK_AD_UNIT(Rewarded, LuckBomb, rewardedLuckBomb),
    HK_AD_UNIT(Rewarded, dailyReward, rewardeddailyReward),
    HK_AD_UNIT(Interstitial, Interstitial_In_Game, interInterstitial_In_Game),
    HK_AD_UNIT(Interstitial, Interstitial_To_UI, interInterstitial_To_UI),
    HK_AD_UNIT(Interstitial, loadingGame, interInterstitial_Loading_Game),
};

// The result points into `kUnits`, so it stays valid. Null means that the pair has no row.
const AdUnit* FindUnit(AdKind kind, Placement placement)
{
    for (const AdUnit& unit : kUnits) {
        if (unit.kind == kind && unit.placement == placement) {
            return &unit;
        }
    }
    log::Note("The placement {} has no ad of the kind {}", EnumName(placement), EnumName(kind));
    return nullptr;
}

void Refill(AdManager& manager, const AdUnit* unit)
{
    GameControl& control = Game();
    // For an unknown pair, or without consent, the slot keeps what it has. Otherwise the old ad
    // leaves the slot, but a `Showing` that holds it keeps it alive.
    if (unit && control.allowDataCollection) {
        const std::string& id = GameSettings().adUnits.at(unit->setting);
        control.*unit->slot = unit->kind == AdKind::Rewarded ? manager.CreateAndLoadRewardedAd(id)
                                                             : manager.CreateAndLoadInterstitial(id);
    }
}

std::function<void()> Noting(const char* event)
{
    return [event] { log::Note("An ad {}", event); };
}

void CallIfStillThere(const Ref<Component>& screen, const std::function<void()>& reaction)
{
    // Checked when the event arrives, since the screen may have gone while the ad was showing. A
    // screen may also have set no reaction.
    if (screen && reaction) {
        Guarded(screen.Get(), reaction);
    }
}

} // namespace

HK_COMPONENT(AdManager);

void AdInventory::InitAds()
{
    // Comes first, so that the ads requested by `RefillAll` are loaded under the present consent.
    Services().ads.SetConsent(Game().allowDataCollection);
    if (_adManager) {
        _adManager->RefillAll();
    }
}

void AdManager::OnCreate()
{
    // An ad can outlast the scene that asked for it. Its handlers do nothing once the manager is
    // gone.
    GetNode().KeepAcrossScenes();
}

void AdManager::OnStart()
{
    Services().ads.Initialize([](const AdService::AdapterStates& adapters) {
        for (const auto& [name, ready] : adapters) {
            log::Note("Adapter: {} {}", name, ready ? "is initialized." : "not ready.");
        }
    });
}

std::shared_ptr<Ad> AdManager::CreateAndLoadRewardedAd(const std::string& adUnitId)
{
    std::shared_ptr<Ad> ad = Services().ads.Load(AdKind::Rewarded, adUnitId);
    // A failed load is only logged. The slot gets another ad when a request finds nothing to show
    // and `noVideo` refills it.
    ad->handlers = {.onLoaded = Noting("has loaded"),
                    .onFailedToLoad = Noting("failed to load"),
                    .onFailedToShow = Handler(ad, &AdManager::OnVideoFailedToShow),
                    .onEarnedReward = Handler(ad, &AdManager::OnEarnedReward),
                    .onClosed = Handler(ad, &AdManager::OnVideoClosed)};
    return ad;
}

std::shared_ptr<Ad> AdManager::CreateAndLoadInterstitial(const std::string& adUnitId)
{
    std::shared_ptr<Ad> ad = Services().ads.Load(AdKind::Interstitial, adUnitId);
    // An interstitial that fails to show lets the game go on just as a closed one does, but is not
    // counted in the database.
    ad->handlers = {.onLoaded = Noting("has loaded"),
                    .onFailedToLoad = Noting("failed to load"),
                    .onOpening = Noting("is opening"),
                    .onFailedToShow = Handler(ad, &AdManager::EndInterstitial),
                    .onClosed = Handler(ad, &AdManager::OnInterstitialClosed),
                    .onLeavingApplication = Noting("leads out of the game")};
    return ad;
}

void AdManager::refillAd(videoPlacement placement)
{
    Refill(*this, FindUnit(AdKind::Rewarded, placement));
}

void AdManager::refillInterstitial(videoPlacement placement)
{
    Refill(*this, FindUnit(AdKind::Interstitial, placement));
}

void AdManager::RefillAll()
{
    for (const AdUnit& unit : kUnits) {
        Refill(*this, &unit);
    }
}

void AdManager::ShowVideoAd(videoPlacement vp, Ref<Node> summoner)
{
    Game().videoSuccess = false;
    currentPlacement = vp;
    currentSummoner = summoner;
    // A repeated request is dropped while the placement is listed. For a video this includes the
    // short wait for its reward after the close.
    if (!FindUnit(AdKind::Rewarded, vp) || IsShowing(vp)) {
        return;
    }
    // The reactions travel with the request, because the current placement and summoner are
    // overwritten by the next one.
    const Showing request{.placement = vp, .reactions = ReactionsTo(vp, summoner)};
    if (!TryShow(AdKind::Rewarded, request)) {
        noVideo(request);
    }
}

void AdManager::ShowInterstitial(videoPlacement vp, Ref<Node> summoner)
{
    currentPlacement = vp;
    currentSummoner = summoner;
    if (vp == Placement::loadingGame || !FindUnit(AdKind::Interstitial, vp) || IsShowing(vp)) {
        return;
    }
    const Showing request{.placement = vp, .reactions = ReactionsTo(vp, summoner)};
    if (!TryShow(AdKind::Interstitial, request)) {
        log::Note("No intersitial founded");
        // With nothing to show, the screen goes on at once, as if an ad had closed.
        CallIfStillThere(request.reactions.screen, request.reactions.proceed);
        refillInterstitial(vp);
    }
}

bool AdManager::TryShow(AdKind kind, const Showing& request)
{
    // The row must exist; both callers have checked that before.
    const std::shared_ptr<Ad> ad = Game().*FindUnit(kind, request.placement)->slot;
    if (!ad || !ad->IsLoaded()) {
        return false;
    }
    // Listed before `Show`, so that an event raised during the call already finds its entry. The
    // local pointer keeps the ad alive even if its slot is refilled meanwhile.
    showings.emplace_back(request).ad = ad;
    ad->Show();
    return true;
}

bool AdManager::IsShowing(videoPlacement placement) const
{
    return std::ranges::find(showings, placement, &Showing::placement) != showings.end();
}

// The result points into `showings`, so use it before the list changes.
AdManager::Showing* AdManager::ShowingOf(const Ad* ad)
{
    const auto found = std::ranges::find_if(showings, [ad](const Showing& showing) { return showing.ad.get() == ad; });
    return found == showings.end() ? nullptr : &*found;
}

AdManager::Showing AdManager::EndShowing(const Ad* ad)
{
    // Copied because the entry is erased next; the copy also keeps the ad alive for the caller.
    // The ad must be listed, or there is nothing to copy.
    Showing showing = *ShowingOf(ad);
    std::erase_if(showings, [ad](const Showing& other) { return other.ad.get() == ad; });
    return showing;
}

/// A handler that is called only while the ad is being shown.
std::function<void()> AdManager::Handler(const std::shared_ptr<Ad>& ad, void (AdManager::*method)(const Ad*))
{
    // The ad stores this function itself, so a shared pointer captured here would form a cycle and
    // the ad would never be freed.
    return [manager = Ref(this), ad = ad.get(), method] {
        if (manager && manager->ShowingOf(ad)) {
            (manager.Get()->*method)(ad);
        }
    };
}

void AdManager::noVideo(const Showing& request)
{
    // No entry was added to `showings`, so no event will follow, and both the reaction and the
    // refill happen here.
    failed(request);
    log::Note("There is no video for {}", EnumName(request.placement));
    refillAd(request.placement);
}

void AdManager::failed(const Showing& showing)
{
    if (!showing.reactions.screen) {
        return;
    }
    CallIfStillThere(showing.reactions.screen, showing.reactions.unavailable);
    // Whatever the screen that asked has done about it, the player is told that there was no video.
    if (!showing.reactions.saysUnavailable && Game().uIController) {
        Ui().ShowNoConnection();
    }
}

void AdManager::OnEarnedReward(const Ad* ad)
{
    // Only marks the showing; `videoSuccess` acts on it after the close. The entry is there, since
    // `Handler` has just looked it up.
    ShowingOf(ad)->earned = true;
    Game().videoSuccess = true;
}

void AdManager::OnVideoFailedToShow(const Ad* ad)
{
    // Taken off the list before the screen reacts, so that a new request from its reaction is not
    // dropped as a repeat.
    const Showing showing = EndShowing(ad);
    DeleteListeners(showing, "failed to show");
    Game().videoSuccess = false;
    failed(showing);
}

void AdManager::OnVideoClosed(const Ad* ad)
{
    // The showing stays listed here, because a late reward still has to find it. `videoSuccess`
    // takes it off.
    DeleteListeners(*ShowingOf(ad), "closed");
    StartRoutine(videoSuccess(ad));
}

Routine AdManager::videoSuccess(const Ad* ad)
{
    // A reward reported 0.1 seconds after the close still sets `earned` in time. One that comes
    // after the entry is gone is ignored by `Handler`.
    co_await Seconds(kRewardDelay);
    const Showing showing = EndShowing(ad);
    const Reactions& reactions = showing.reactions;
    // A video closed early leads to `abandoned`. If the screen has gone, nothing is called, and
    // even an earned reward is not counted.
    if (!showing.earned || !reactions.screen) {
        CallIfStillThere(reactions.screen, reactions.abandoned);
        co_return;
    }
    DataBase::IncreaseVideoRewardCounter();
    if (reactions.location) {
        Game().GA_view(reactions.location, DataBase::GetMaxDistance(), DataBase::GetGamesPlayed());
    }
    CallIfStillThere(reactions.screen, reactions.proceed);
}

/// Keeps listening for a reward that is reported after the close.
void AdManager::DeleteListeners(const Showing& showing, std::string_view sender)
{
    log::Note("The video for {} {}", EnumName(showing.placement), sender);
    // The reward handler is read before the old set is replaced. With the others gone, a second
    // close event cannot start `videoSuccess` again.
    showing.ad->handlers = {.onEarnedReward = showing.ad->handlers.onEarnedReward};
    refillAd(showing.placement);
}

void AdManager::OnInterstitialClosed(const Ad* ad)
{
    DataBase::IncreaseInterstitialCounter();
    EndInterstitial(ad);
}

void AdManager::EndInterstitial(const Ad* ad)
{
    // Off the list first, so that the placement no longer counts as showing when `proceed` runs.
    const Showing showing = EndShowing(ad);
    CallIfStillThere(showing.reactions.screen, showing.reactions.proceed);
    DeleteInterstitialListeners(showing);
}

void AdManager::DeleteInterstitialListeners(const Showing& showing)
{
    // Unlike a video, an interstitial has no late event to wait for, so every handler goes.
    // `showing` holds the ad while its slot is refilled.
    showing.ad->handlers = {};
    refillInterstitial(showing.placement);
}

} // namespace hk
