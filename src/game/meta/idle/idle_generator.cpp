/*
 * Runs the coin generator's fill on the home screen, from start to full to paid out.
 * ActiveGenerator reads the profile and starts a fill, resumes one or shows it full; GifTimer then
 * ticks once a second until ShowFull sets stopTimer. The profile's timer is the lasting record,
 * while countSeconds and valueslider are a running copy for display. After a claim the window
 * calls completeGenerator, which empties the bar and starts the next fill.
 */
#include "game/meta/idle/idle_generator.h"

#include "engine/animation/rig.h"
#include "engine/prelude.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/data/database.h"
#include "game/data/items_by_time.h"
#include "game/data/text_format.h"
#include "game/meta/geometric_sum.h"
#include "game/meta/idle/idle_generator_view.h"
#include "game/meta/menu.h"
#include "game/run/game.h"
#include "game/screens/behaviours/button_beats.h"
#include "game/screens/ui_controller.h"

namespace hk {
namespace {

using Tutorials = DataBase::Tutorials;

// The minutes set the length of the fill and also serve as the last argument of the income sum.
struct Fill {
    int minutes;
    float incomePerMinute;
};

/// By the number of claims so far; the last serves from then on.
constexpr std::array<Fill, 4> kFills{{{20, 50}, {40, 35}, {60, 20}, {240, 0.65F}}};
constexpr float kIncomeGrowth = 1.02F;
constexpr int kSpeedUpSeconds = 3600;

constexpr std::string_view kTimer = ItemsByTime::kIdleGenerator;
constexpr float kFullBar = 100;
constexpr float kPayoutSweep = 0.51F;

// No claims gives the 20-minute fill; 3 claims and 9 claims both end at index 3, the 240-minute
// one.
const Fill& FillAfter(int claims)
{
    return kFills[std::min(static_cast<std::size_t>(claims), kFills.size() - 1)];
}

} // namespace

HK_COMPONENT(idleGenerator);

void idleGenerator::Describe(Fields& fields)
{
    HK_FIELDS(fields, timeHour, timeMinutes, timeSeconds, amountCoins, notification, sliderGenerator, machine);
    HK_ACTIONS(fields, showNotification);
}

int idleGenerator::FillAmount(int claims, int upgrades)
{
    const Fill& fill = FillAfter(claims);
    return ToInt(std::ceil(GeometricSum(kIncomeGrowth, upgrades, fill.minutes) * fill.incomePerMinute));
}

int idleGenerator::getTotalIdleGenerator() const
{
    return FillAmount(DataBase::GetClaimCounter(), upgradesOwned);
}

void idleGenerator::OnEnable()
{
    // A running fill keeps the upgrade count stored for it. The count is taken anew when none is
    // stored, or when the last fill is claimed and the timer reads 0.
    const bool isBetweenFills = ItemsByTime::getTimeForItem(kTimer) == 0 && DataBase::IsIdleClaim();
    if (DataBase::GetUpgradesIdleGenerator() == 0 || isBetweenFills) {
        DataBase::SetUpgradesIdleGenerator(DataBase::GetUpgradesOwner());
    }
    upgradesOwned = DataBase::GetUpgradesIdleGenerator();
    ActiveGenerator();
}

void idleGenerator::OnDisable()
{
    StopCountdown();
}

void idleGenerator::OnApplicationFocus(bool /*focused*/)
{
    if (IsLive()) {
        ActiveGenerator();
    }
}

void idleGenerator::ActiveGenerator()
{
    tween::Kill(*sliderGenerator);
    // Has to run before the branches: stepValue comes from the full length, and secondsActive is
    // then cut to what remains. With 300 s of a 1200 s fill gone, the bar resumes at 25 and 900 s
    // are left.
    MeasureFill();
    const int remaining = ItemsByTime::getRamainingTimeForItem(kTimer);
    if (DataBase::IsIdleClaim()) {
        StartFill();
    } else if (remaining > 0) {
        secondsActive = remaining;
        valueslider = stepValue * static_cast<float>(ItemsByTime::getTimeForItem(kTimer));
        sliderAmount();
        idleTimer();
    } else {
        ShowFull();
    }
}

void idleGenerator::MeasureFill()
{
    secondsActive = FillAfter(DataBase::GetClaimCounter()).minutes * 60;
    stepValue = kFullBar / static_cast<float>(secondsActive);
    amountCoins->text = std::to_string(getTotalIdleGenerator());
}

// Expects secondsActive to hold the full length, so MeasureFill must have run just before.
void idleGenerator::StartFill()
{
    DataBase::SetIdleClaim(0);
    ItemsByTime::registerTimeForItem(kTimer, secondsActive);
    valueslider = 0;
    sliderAmount();
    idleTimer();
}

void idleGenerator::idleTimer()
{
    stopTimer = false;
    disableNotification();
    if (machine->CurrentClip() != "Working") {
        machine->Play("Working");
    }
    StartRoutine(GifTimer());
}

Routine idleGenerator::GifTimer()
{
    // Set before the busy check, so when a countdown is already running, this second call corrects
    // its count and leaves.
    countSeconds = secondsActive;
    if (std::exchange(gifTimerBussy, true)) {
        co_return;
    }
    while (!stopTimer) {
        valueslider += stepValue;
        if (--countSeconds > 0) {
            ShowTime(countSeconds);
            sliderAmount();
        } else {
            ShowFull();
        }
        co_await Seconds(1);
    }
    gifTimerBussy = false;
}

// A stopped routine never reaches the line that clears gifTimerBussy, and with the flag left set
// the next countdown would quit at once.
void idleGenerator::StopCountdown()
{
    StopAllRoutines();
    gifTimerBussy = false;
}

void idleGenerator::ShowTime(int seconds)
{
    const Countdown left(seconds);
    timeHour->text = TwoDigits(left.hours);
    timeMinutes->text = TwoDigits(left.minutes);
    timeSeconds->text = TwoDigits(left.seconds);
}

void idleGenerator::sliderAmount()
{
    sliderGenerator->TweenValue(valueslider, 0.1F);
}

void idleGenerator::ShowFull()
{
    stopTimer = true;
    ShowTime(0);
    // The short tween from the last tick could otherwise pull the bar back from full.
    tween::Kill(*sliderGenerator);
    sliderGenerator->SetValue(kFullBar);
    machine->Play("Full");
    activeNotification();
    // An open window must not go on selling the end of a fill that has ended.
    if (Ui().idleGeneratorView->IsOpen()) {
        Ui().idleGeneratorView->setInformation(/*isclaim=*/true);
    }
}

void idleGenerator::activeNotification()
{
    notification->SetActive(true);
    GetNode().Get<ButtonBeats>().SetEnabled(true);
}

void idleGenerator::disableNotification()
{
    notification->SetActive(false);
    GetNode().Get<ButtonBeats>().SetEnabled(false);
}

void idleGenerator::showNotification()
{
    // The last fill is still being paid out, and there is no next one yet.
    if (DataBase::IsIdleClaim()) {
        return;
    }
    SetMenuOrder(GetNode(), menu_order::kAboveHome);
    Ui().idleGeneratorView->setInformation(/*isclaim=*/stopTimer);
    if (!stopTimer && IsStepDue(Tutorials::unlockIdleGenerator, Tutorials::AcelerateIdleGenerator)) {
        DataBase::SetTutorialDone(Tutorials::AcelerateIdleGenerator);
    }
    disableNotification();
    Ui().OpenIdleGeneratorView();
}

void idleGenerator::accelerateTime()
{
    // The reward trails its video, and the fill may have been bought out meanwhile.
    if (DataBase::IsIdleClaim()) {
        return;
    }
    DataBase::SetReduceTime(1);
    // The stored timer, the count and the bar move by the same hour, so they still agree. On the
    // 240-minute fill that is 25 of the bar's 100; the shorter fills end at once.
    ItemsByTime::accelerateTimeForItem(kTimer, kSpeedUpSeconds);
    countSeconds -= kSpeedUpSeconds;
    valueslider += stepValue * kSpeedUpSeconds;
    Ui().idleGeneratorView->ShowOffers();
    if (countSeconds <= 0) {
        ShowFull();
    }
}

// The bar sweeps up and then down, for about a second. The claim flag stays set meanwhile, so taps
// and late speed-ups are ignored, and if the widget is disabled midway the next ActiveGenerator
// starts the fill from that flag.
void idleGenerator::completeGenerator()
{
    StopCountdown();
    stopTimer = false;
    ShowTime(0);
    disableNotification();
    tween::Kill(*sliderGenerator);
    sliderGenerator->TweenValue(kFullBar, kPayoutSweep).OnComplete(this, [this] {
        sliderGenerator->TweenValue(0, kPayoutSweep).OnComplete(this, [this] {
            // The claim has been counted by now, so the next fill may have another length and
            // amount.
            MeasureFill();
            StartFill();
        });
    });
}

} // namespace hk
