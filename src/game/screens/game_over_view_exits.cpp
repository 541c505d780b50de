// The ways out of the results screen: a new run, the menu with its request for a rating, and the shared picture.
#include "engine/engine.h"
#include "engine/prelude.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/data/database.h"
#include "game/data/text_format.h"
#include "game/player/player_controller.h"
#include "game/run/game_control.h"
#include "game/run/level_manager.h"
#include "game/screens/game_over_view.h"
#include "game/screens/localized_text.h"
#include "game/screens/online.h"
#include "game/screens/ui_controller.h"
#include "game/services/audio/sfx_manager.h"
#include "game/services/device/hand_over.h"
#include "game/services/device/share_controller.h"
#include "platform/platform.h"

#include <algorithm>

namespace hk {
namespace {

// A run of exactly this length still counts as short and ends without an interstitial.
constexpr float kShortestRunWithAd = 30;
constexpr float kExtraLockSeconds = 30;

constexpr int kRunsBeforeFirstRating = 7;
constexpr float kPlayTimeBeforeReminder = 180;
/// Days since the game was installed.
constexpr std::array kReminderDays{2, 6, 13, 29};

/// Canvas units from the hero to the shared message's centre, and from its end to the picture's edge.
constexpr float kMessageDistance = 500;
constexpr float kMessageMargin = 100;

} // namespace

void GameOverView::RestartGame()
{
    // Ignored while disableRestartButton is active, and once a scene is loading, so that a second
    // tap cannot leave twice.
    if (!disableRestartButton->IsActiveSelf() && !Game().isLoadingScene) {
        Leave(/*toMenu=*/false);
    }
}

void GameOverView::OpenUpgradesView()
{
    if (!Game().isLoadingScene) {
        // Runs ahead of Leave, which goes straight on to CallInterstitial and its look at
        // isTutorialActivated.
        SetTutorialDoneOnUpgradesButtonEvent();
        Leave(/*toMenu=*/true);
    }
}

void GameOverView::Leave(bool toMenu)
{
    Sfx().buttonEvent.Post(GetNode());
    // Must be set before CallInterstitial, which reads it for the rating and passes on to
    // ContinueLoadingScene, where it picks the scene.
    loadUpgradeScene = toMenu;
    CallInterstitial();
}

void GameOverView::CallInterstitial()
{
    AdvanceInterstitialLock(kExtraLockSeconds);
    const bool isShortRun = Time::Now() - Level().gameTime_Start <= kShortestRunWithAd;
    const bool hasWon = Level().isFinalStageBossFight && DataBase::IsBossDefeated();
    // A pending rating holds back the interstitial on the way to the menu only; a restart may
    // still show one.
    const bool isRatingNext = loadUpgradeScene && Game().activateRateUsNotification;
    // The attempt stands last, so it is not made when another reason already rules the
    // interstitial out. If it answers false, the scene loads at once; if it answers true, loading
    // is not started here.
    if (isShortRun || hasWon || isRatingNext || isTutorialActivated ||
        !TryShowInterstitial(AdManager::videoPlacement::Interstitial_In_Game, GetNode())) {
        ContinueLoadingScene();
    }
}

void GameOverView::ContinueLoadingScene()
{
    if (loadUpgradeScene) {
        Game().LoadUpgradesScene();
    } else {
        Game().RestartGame();
    }
}

void GameOverView::goToAchievements()
{
    if (!TryShowAchievements("gameoverview")) {
        Ui().ShowNoConnection();
    }
}

void GameOverView::ActivateRateUsNotification()
{
    const int today = WallClock().Now().DayOfYear();
    const int dayShown = DataBase::GetDayRateUsWindowShown();
    // Asks at most once on the same day, and not again after the rating is done.
    if (DataBase::IsRateUsDone() || dayShown == today) {
        return;
    }
    const DateTime installed = DateTime::FromTicks(DataBase::GetDateGameInstalled());
    // The days are added before the day of the year is taken, so a new year in between does no
    // harm: installed on 30 December, the 6-day reminder falls on 5 January, day 5.
    const bool isReminderDay = std::any_of(kReminderDays.begin(), kReminderDays.end(),
                                           [&](int days) { return installed.AddDays(days).DayOfYear() == today; });
    const bool isGoodMoment = Level().level >= 2 && isMaxDistanceReached &&
                              Time::Now() - Game().generalGameTime_Start > kPlayTimeBeforeReminder;
    // A stored day of 0 stands for no request so far, and then seven completed sessions are
    // enough. Later requests need a reminder day together with level 2 or higher, a record in this
    // run and more than 180 of play time.
    if (dayShown == 0 ? DataBase::GetGamesSessionsFullyCompleted() >= kRunsBeforeFirstRating
                      : isReminderDay && isGoodMoment) {
        Game().activateRateUsNotification = true;
    }
}

void GameOverView::Share()
{
    HandOver(*this, ShareCoroutine());
}

Routine GameOverView::ShareCoroutine()
{
    constexpr std::string_view kSlot = "{0}";
    // Fetched anew for each share, because the slot is gone from the text on the panel once it has
    // been filled. A translation without the slot is shown as it is.
    std::string line = InGameText("TE_ShareEndGame2");
    if (const std::size_t slot = line.find(kSlot); slot != std::string::npos) {
        const int record = SaturatingMultiply(DataBase::GetMaxDistance(), visualDistanceMultiplicator);
        line.replace(slot, kSlot.size(),
                     fmt::format("<size='28'><color='#E62B8A'>{}</color></size>", GroupedNumber(record)));
    }
    txtShareMessage[1]->text = line;

    Node& message = *containerShareMessage;
    // Places the message at the hero's x first and then shifts it in local units, so repeated
    // shares do not add up their shifts.
    message.SetX(Ui().WorldToUISpace(*GetNode().FindInParents<Canvas>(), Hero().GetNode().Position()).x);
    message.SetLocalPosition(message.LocalPosition() + Vec3(kMessageDistance, 0, 0));

    // On a screen 1080 pixels high with a view of 720 units and a panel scale of 1, this is 1.5.
    const float pixelsPerUnit = Screen::Size().y / GetNode().LocalRect().Size().y * sharePanel->LocalScale().y;
    // With the message at x 300 and its right end 200 further, the width is 300 + 200 + 100 = 600
    // units, or 900 pixels at 1.5 each.
    const Vec2 size(message.LocalPosition().x + message.LocalRect().max.x + kMessageMargin,
                    sharePanel->LocalRect().Size().y);

    sharePanel->SetActive(true);
    panelView->SetActive(false);
    // The capture has to wait until a frame has been drawn with the share panel on and the results
    // panel off; both are switched back right after it.
    co_await EndOfFrame();
    auto picture = std::make_shared<Bitmap>(Engine::Current().GetDisplay().Capture({{}, size * pixelsPerUnit}));
    sharePanel->SetActive(false);
    panelView->SetActive(true);
    bool shared = false;
    // The outcome comes back through the pointer. The flag lives in this coroutine's frame, so it
    // outlasts the wait, and it stays false unless the call sets it.
    co_await ShareController::TakeSSAndShare("", "", /*includeURLStore=*/true, std::move(picture),
                                             /*isOverrideImageFromResourcesFolder=*/false, &shared);
    if (!shared) {
        Ui().ShowShareFailed();
    }
}

} // namespace hk
