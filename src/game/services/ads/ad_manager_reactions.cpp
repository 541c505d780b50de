// What each placement does to the screen that asked for it.
#include "engine/scene/node.h"
#include "game/meta/daily/dailyreward_view.h"
#include "game/meta/default_view.h"
#include "game/meta/gifts/gift_view.h"
#include "game/meta/idle/idle_generator.h"
#include "game/meta/idle/idle_generator_view.h"
#include "game/meta/store/package_behaviour.h"
#include "game/run/game_control.h"
#include "game/screens/dunekind_view.h"
#include "game/screens/game_over_view.h"
#include "game/screens/game_view.h"
#include "game/screens/pause_view.h"
#include "game/screens/ui_controller.h"
#include "game/services/ads/ad_manager.h"

namespace hk {
namespace {

// Binds a method and its arguments into a call for later. The lambda copies the Ref itself, not
// the caller's reference to it, and dereferences it only when run, so a null view may be bound
// here but must not be called. Parameters and arguments are deduced separately, which lets a
// literal such as "DUNEKIND" be stored as a pointer and converted to the method's own parameter
// type at the call.
template <class View, class... Parameters, class... Arguments>
std::function<void()> Call(const Ref<View>& view, void (View::*method)(Parameters...), Arguments... arguments)
{
    return [=] { ((*view).*method)(arguments...); };
}

} // namespace

AdManager::Reactions AdManager::ReactionsTo(videoPlacement placement, const Ref<Node>& summoner)
{
    // Without a UI controller there is no screen to act on, so the manager itself stands in as the
    // screen and the calls stay empty.
    if (!Game().uIController) {
        return {.screen = this};
    }
    const UIController& ui = Ui();
    switch (placement) {
    case videoPlacement::Interstitial_In_Game:
        return {ui.gameOverView, Call(ui.gameOverView, &GameOverView::ContinueLoadingScene)};
    case videoPlacement::Interstitial_To_UI:
        return {ui.pauseView, Call(ui.pauseView, &PauseView::ContinueLoadingScene)};
    case videoPlacement::storePackage: {
        // The only placement that uses the summoner: the package to claim sits on the node that
        // asked. A null summoner gives a null package, which `Call` merely stores.
        const Ref<PackageBehaviour> package = summoner ? summoner->TryGet<PackageBehaviour>() : nullptr;
        return {package, Call(package, &PackageBehaviour::claimPackage)};
    }
    case videoPlacement::dailyReward:
        return {ui.dailyView, Call(ui.dailyView, &DailyrewardView::getReward)};
    case videoPlacement::LuckBomb:
        // The only placement with `abandoned`, so that reward, missing video and early close each
        // reach the game view.
        return {.screen = ui.gameView,
                .proceed = Call(ui.gameView, &GameView::ActiveLuckVideo),
                .unavailable = Call(ui.gameView, &GameView::MissLuckVideo),
                .saysUnavailable = true,
                .abandoned = Call(ui.gameView, &GameView::CancelLuckVideo)};
    case videoPlacement::dunekind:
        // For a missing video the view is looked up when the call runs, whereas `proceed` keeps
        // the one found now.
        return {.screen = ui.giftView,
                .proceed = Call(ui.giftView, &GiftView::OpenSuricata, /*isVideoSuricata=*/true, "DUNEKIND"),
                .unavailable = [] { Ui().giftView->BackButtonPressed(); },
                .location = "dunekindVideo"};
    case videoPlacement::dunekindGameOver:
        return {.screen = ui.giftSuricata,
                .proceed = Call(ui.giftSuricata, &DunekindView::EnableTapDunekind),
                .location = "suricataGameOver"};
    case videoPlacement::reduceTime:
        return {.screen = ui.idleGeneratorView,
                .proceed = [] { Ui().DefaultView->idleGenerator->Get<idleGenerator>().accelerateTime(); },
                .location = "reduceTimeIdleGenerator"};
    case videoPlacement::doubleReward:
        return {.screen = ui.idleGeneratorView,
                .proceed = Call(ui.idleGeneratorView, &IdleGEneratorView::DuplicateReward),
                .location = "doubleRewardIdleGenerator"};
    case videoPlacement::claimIdleGenerator:
        return {.screen = ui.idleGeneratorView,
                .proceed = Call(ui.idleGeneratorView, &IdleGEneratorView::claim, /*isFree=*/true),
                .location = "claimIdleGenerator"};
    // Shares its location with `dunekindGameOver`, so the location alone does not tell the two
    // apart.
    case videoPlacement::dunekindGameOverButton:
        return {.screen = ui.gameOverView,
                .proceed = Call(ui.gameOverView, &GameOverView::ShowDunekindViewGO, /*isCalledBeforeGameOver=*/false),
                .location = "suricataGameOver"};
    // `loadingGame` and `lifes` end here, with nothing to grant.
    default:
        return {.screen = this};
    }
}

} // namespace hk
