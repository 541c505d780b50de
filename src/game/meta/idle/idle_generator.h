#pragma once

#include "engine/scene/component.h"

namespace hk {

class Rig;
class Slider;
class Text;

/// The home screen's coin generator. It fills by the device's clock, whether the game runs or not, and waits full
/// until it is claimed in its window; then the next fill starts.
class idleGenerator : public Component {
public:
    /// What a fill pays after that many claims, to a player who has bought that many upgrades.
    static int FillAmount(int claims, int upgrades);
    /// What the current fill pays.
    int getTotalIdleGenerator() const;

    /// A tap on the widget: opens the window.
    void showNotification();
    /// The speed-up video's reward.
    void accelerateTime();
    /// Ends a fill that has been claimed, and starts the next.
    void completeGenerator();
    /// These two switch the badge and the pulse of a full generator.
    void activeNotification();
    void disableNotification();
    void sliderAmount();
    /// Counts down from `secondsActive`.
    void idleTimer();

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationFocus(bool focused) override;

private:
    /// Picks the fill up where the profile has it.
    void ActiveGenerator();
    void MeasureFill();
    void StartFill();
    void ShowFull();
    void ShowTime(int seconds);
    Routine GifTimer();
    void StopCountdown();

    Ref<Text> timeHour, timeMinutes, timeSeconds, amountCoins;
    Ref<Node> notification;
    Ref<Slider> sliderGenerator;
    Ref<Rig> machine;

    int upgradesOwned = 0;
    /// The length of the fill, or what was left of it when the countdown started.
    int secondsActive = 0;
    int countSeconds = 0;
    /// The bar's progress in a second, and where it is heading.
    float stepValue = 0;
    float valueslider = 0;
    /// The generator is full.
    bool stopTimer = false;
    bool gifTimerBussy = false;
};

} // namespace hk
