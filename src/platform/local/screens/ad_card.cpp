/*
 * Shows a poster and, for a rewarded ad, counts down in unscaled time while the game is in the
 * foreground. Play sets the time left, OnFrame lowers it, and closing reports the ad as watched if
 * none remains.
 */
#include "platform/local/screens/ad_card.h"

#include "engine/engine.h"
#include "engine/prelude.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace hk {
namespace {

constexpr Vec3 kEarnedPunch{0.3F};
constexpr float kEarnedPunchSeconds = 0.5F;

} // namespace

HK_COMPONENT(AdCard);

void AdCard::Describe(Fields& fields)
{
    ServiceScreen::Describe(fields);
    HK_FIELDS(fields, rewardSeconds, posters, poster, reward, bar, countdown, earnedMark, readyFace);
}

void AdCard::Play(AdKind kind, std::size_t serial, std::function<void(bool watched)> closedCallback)
{
    onClosed = std::move(closedCallback);
    // At least one poster is needed. With three, serial 4 picks the one at index 1.
    poster->picture = posters.at(serial % posters.size());
    reward->SetActive(kind == AdKind::Rewarded);
    // Any other kind starts with no time left, so closing it at once counts as watched.
    secondsLeft = kind == AdKind::Rewarded ? rewardSeconds : 0;
    ShowCountdown();
}

void AdCard::OnFrame()
{
    if (secondsLeft > 0 && !Engine::Current().IsInBackground()) {
        secondsLeft = std::max(secondsLeft - Time::UnscaledDelta(), 0.0F);
        ShowCountdown();
        // This happens once, as the outer condition fails from the next frame on.
        if (secondsLeft <= 0) {
            tween::PunchScale(*readyFace->Parent(), kEarnedPunch, kEarnedPunchSeconds).SetUnscaled();
        }
    }
    ServiceScreen::OnFrame();
}

void AdCard::ShowCountdown()
{
    const bool over = secondsLeft <= 0;
    // rewardSeconds must not be zero, even for an unrewarded ad. With 5 seconds in total and 1.5
    // left, the bar is 0.7 full and the label, rounded up, says 2.
    bar->fillAmount = 1 - secondsLeft / rewardSeconds;
    countdown->text = over ? "" : std::to_string(ToInt(std::ceil(secondsLeft)));
    earnedMark->SetActive(over);
    readyFace->SetActive(over);
}

} // namespace hk
