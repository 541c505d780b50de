// The display's offer of a video that starts the party mode.
#include "engine/prelude.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/run/game_control.h"
#include "game/run/spawning/spawn_manager.h"
#include "game/screens/game_view.h"
#include "game/screens/localized_text.h"
#include "game/screens/online.h"
#include "game/screens/ui_tweens.h"

namespace hk {
namespace {
constexpr float kTimerUnfoldTime = 0.1F;
}

// More than a question: a true answer means the offer is already unfolding. The button goes live
// after 0.5 s, and the countdown starts once the timer has unfolded too.
bool GameView::CanActiveButtonView()
{
    if (!Game().allowDataCollection || !CanReachServices()) {
        return false;
    }
    // A withdrawal while nothing was on offer has left the count at 0.
    secondsCount = kOfferSeconds;
    tween::ScaleY(*buttonContainer, 1, 0.5F).SetEase(Ease::OutBounce).OnComplete(this, [this] {
        // The offer may be withdrawn while it unfolds. The count is then 0, the button stays dead,
        // and CountDown goes straight to folding it away.
        buttonVideo->interactable = secondsCount > 0;
        timerText->text = fmt::format("{} s", secondsCount);
        tween::ScaleX(*timerContainer, 1, kTimerUnfoldTime).OnComplete(this, [this] {
            countDown = StartRoutine(CountDown());
        });
    });
    return true;
}

// The timer starts at 5 and shows 4 after one second. When it reaches 0 after five, the offer
// folds. Setting secondsCount to 0 from outside ends the loop at the next tick.
Routine GameView::CountDown()
{
    while (secondsCount > 0) {
        --secondsCount;
        co_await Seconds(1);
        changeTimer();
    }
    HideButton();
}

void GameView::changeTimer()
{
    FlipNumber(*timerText, secondsCount);
}

void GameView::ShowVideo()
{
    Game()._adManager->ShowVideoAd(AdManager::videoPlacement::LuckBomb, GetNode());
    buttonVideo->interactable = false;
    secondsCount = 0;
}

void GameView::HideButton()
{
    // A button still live here means that nobody took the offer, so the party mode option is
    // cancelled. The other ways out have already switched it off, which avoids a second cancel.
    if (std::exchange(buttonVideo->interactable, false)) {
        CancelLuckVideo();
    }
    tween::ScaleY(*buttonContainer, 0, 0.3F).SetEase(Ease::InOutBack).OnComplete(this, [this] {
        Localize({{information, "TI_BU_BombsByVideo"}});
        secondsCount = kOfferSeconds;
        tween::ScaleX(*timerContainer, 0, kTimerUnfoldTime);
    });
}

void GameView::ActiveLuckVideo()
{
    Spawns().StartPartyMode();
}

void GameView::CancelLuckVideo()
{
    Spawns().CancelPartyModeOption();
}

void GameView::MissLuckVideo()
{
    CancelLuckVideo();
    // Otherwise the countdown could fold the offer while the message is up.
    countDown.Stop();
    buttonVideo->interactable = false;
    secondsCount = 0;
    StartRoutine(SayVideoMissed());
}

Routine GameView::SayVideoMissed()
{
    // A dialog would take the finger from Dovrik in mid-flight, so the offer's own hint answers.
    Localize({{information, "TE_Noconnection"}});
    tween::ScaleY(*buttonContainer, 1, 0.2F);
    tween::ScaleX(*timerContainer, 0, kTimerUnfoldTime);
    co_await Seconds(kMissedVideoSeconds);
    HideButton();
}

// Folds nothing itself: a running CountDown sees the 0 within a second and does it.
void GameView::ForceHideButton()
{
    buttonVideo->interactable = false;
    secondsCount = 0;
    CancelLuckVideo();
}

} // namespace hk
