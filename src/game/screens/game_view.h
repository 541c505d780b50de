#pragma once

#include "engine/content/template.h"
#include "engine/core/color.h"
#include "game/screens/base_view.h"

#include <string>
#include <vector>

namespace hk {

class ParticleSystem;
class Slider;
class Text;

/// The display over a run: speed, coins, the strip of worlds, the smash and boss bars, and the lucky-blast offer.
/// It holds none of the run's state; the level, the hero, the director and the boss push their values into it.
class GameView : public BaseView {
public:
    Ref<Node> smashPowerBar;
    Ref<Node> tutorial_SmashPower_pos_1;
    Ref<Node> tutorial_SmashPower_pos_2;

    void OpenView() override;
    void BackButtonPressed() override;
    void LocalizationText();
    void PauseGame();
    void OpenResetView();

    void OpenReviveView();
    void OpenGameOverView();
    /// Showers the camera booster's bonus coins, if it was used.
    void ValidateStreamingBooster();

    void ShowCoins(int coins);
    void ShowVelocity(int currentVelocity, int velocityLimit);
    void SetExtraVelocityTextColor();
    void SetNormalVelocityTextColor();
    void ShowDamageOverlay();

    void ShowSmashPowerBar();
    /// Only while a tutorial is going to bring it back.
    void HideSmashPowerBar();
    void StartSmashFire();
    void StopSmashFire();
    /// Adds to the bar, and returns its new value.
    float CooldownInputBarProgress(float progress);
    void CooldownInputBarEmpty();

    void ShowStayInAirBar();
    void ShowSkySurfBar();
    void UpdateMechanicBar(float progress);
    void HideMechanicBars();

    void ShowBossBar();
    void HideBossBar();
    /// Takes one point off the boss's stored health, or all of it.
    void UpdateBossBar(bool defeated);
    void UpdateBossBarFeedback();

    // The strip of worlds. Distances are fractions of the current world.

    void UpdateDistanceBar(float newDistance);
    /// -1 at the launch, when the record's flag is placed.
    void UpdateLevelCheckPoints(int level);
    void UpdateMapIcons();
    void CreateBotSliders(int numBots);
    void UpdateDistanceBarBot(int idBot, float newDistance);
    void SetDeadIcon(int idBot);

    // The lucky blast: five seconds in which a video starts the party mode.

    /// Shows the offer if a video can be played, and tells whether it did.
    bool CanActiveButtonView();
    void ShowVideo();
    void ActiveLuckVideo();
    void CancelLuckVideo();
    /// No video came: the offer says so for a moment in place of its hint, and the run goes on.
    void MissLuckVideo();
    void ForceHideButton();

    void Describe(Fields& fields) override;
    /// Fades each part of the top bar while the hero is drawn behind it.
    void OnFrame() override;

private:
    static constexpr int kOfferSeconds = 5;
    static constexpr float kMissedVideoSeconds = 2.5F;

    void PlaceRecordFlag();
    Routine CountDown();
    Routine SayVideoMissed();
    void changeTimer();
    void HideButton();

    Ref<Text> txtVelocity;
    Ref<Text> prefijoText;
    Ref<Node> speedNeedle;
    /// What is along the top of the screen: the hero may fly behind any of it, high in the sky.
    std::vector<Ref<Node>> topBar;
    /// Of each part of the top bar, 1 when it is not faded.
    std::vector<float> topBarAlpha;
    /// Of each part of the top bar, whether the hero was behind it when last looked at, and the frames until the next
    /// look: measuring what is drawn costs more than a frame's rules.
    std::vector<char> topBarBehind;
    int framesToTopBarLook = 0;
    Ref<Text> txtCoins;
    Color velocityLimitReachedColor;
    std::string speedUnit;
    /// Added to every speed that is shown.
    int baseSpeedUnit = 70;

    Ref<Node> smashCircle;
    Ref<Slider> cooldownInputSliderBar;
    Ref<Image> cooldownInputFillBar;
    Color cooldownInProgressColor;
    Color cooldownCompletedColor;
    Ref<ParticleSystem> smashFire;

    Ref<Image> flashOverlay;
    float flashDuration = 2;
    Color flashColor{1, 0, 0, 0.3F};

    Ref<Slider> distanceBar;
    Ref<Node> distanceBar_BG;
    Ref<Node> maxDistanceCheckPoint;
    Ref<Node> maxDistanceCheckPoint_betweenWorlds;
    std::vector<Ref<Node>> worlds;
    std::vector<Ref<Node>> worldInSlider;
    /// The distance bar's slot among the worlds' icons.
    Ref<Node> bar;
    Ref<Node> crownTobbin;
    /// The world of the record, from 0; -1 for none.
    int indexFlagMaxDistanceWorld = -1;
    /// The first rival's bar, and the template of the others'.
    Ref<Slider> botSlider;
    Template botSliderPrefab;
    std::vector<Ref<Slider>> botSliders;

    Ref<Node> bossBarParent;
    Ref<Slider> bossBar;
    Ref<Slider> bossBarRed;

    Ref<Node> stayInAirBar;
    Ref<Image> stayInAirBarFill;
    Ref<Node> skySurfBar;
    Ref<Image> skySurfBarFill;

    Ref<Node> buttonContainer;
    Ref<Button> buttonVideo;
    Ref<Text> information;
    Ref<Text> actionButton;
    Ref<Node> timerContainer;
    Ref<Text> timerText;
    /// The two ropes that the offer hangs from.
    Ref<Node> cuerdaL;
    Ref<Node> cuerdaR;
    int secondsCount = kOfferSeconds;
    RoutineHandle countDown;
};

} // namespace hk
