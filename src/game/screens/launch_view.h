#pragma once

#include "engine/core/color.h"
#include "game/data/profile_names.h"
#include "game/screens/base_view.h"

#include <array>

namespace hk {

class ButtonBeats;
class Text;
class Toggle;

/// The screen before the jump: the gauge whose three taps grade the launch, the boosters' toggles, and the tutorials
/// about both.
///
/// The arrow's angle runs from 270 on the left, through the red and the yellow, down to the green at 90 on the right.
class LaunchView : public BaseView {
public:
    void OpenView() override;
    void BackButtonPressed() override;
    void PauseGame();
    void OpenResetView();
    /// Makes way for the run's display.
    void OpenGameView();

    /// Scores one tap.
    void SpendOpportunity();
    bool IsMiniGameFinished() const { return miniGameFinished; }
    Ref<Node> Arrow() const { return arrow; }
    void MiniGameFinished();
    int GetTotalGaugeScore() const { return totalScore; }
    int GetMaxGaugeScore() const { return greenLightScore * kLights; }
    /// Lights the remaining lamps red, one after another.
    void AutomaticallyPressTheRedLight();
    /// Pops up the launch's rating.
    void InstantiateText();

    void SelectBooster(Toggle& toggle);
    /// Before the jump, gives back the boosters that are switched on.
    void ResetBoostersAmount();

    bool IsBoosterTutorialActive() const;
    bool IsTheNewMechanicsTutorialActive() const;
    void ContinueGaugeTutorial();
    /// Stores nothing: the results screen does, once the whole first run has been played.
    void SetGaugeTutorialDone() {}

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFrame() override;

private:
    using Tutorials = ProfileNames::Tutorials;

    /// Numbered as the lamps' sounds are.
    enum class Zone { None, Green, Yellow, Red };

    static constexpr int kLights = 3;
    /// Racquet, camera, smash.
    static constexpr int kBoosters = 3;

    void SetGaugeZones();
    void MoveGaugeArrow();
    Zone ZoneAt(float angle) const;
    void LightNextLamp(Zone zone);
    Routine AutomaticallyPressTheRedLightCoroutine();
    void LadridoTobbin();
    Routine LadridoTobbinCoroutine();

    /// What belongs to one booster's toggle.
    struct Booster;
    static const std::array<Booster, kBoosters> kBoosterTable;

    void GetBoosterInformation();
    void ShowBoosterCount(int index);
    void lockButton(int index);

    void ChooseTutorial();
    Routine ClearScreenForTutorial();
    void ShowGaugeTutorial();
    void CloseGaugeTutorial();
    bool TryStartBoosterTutorial();
    int TutorialBooster() const;
    Routine BoostersTutorialCoroutine();
    void ShowBoostersTutorial();
    void SetBoostersTutorialDone();
    Routine TheNewMechanicsTutorialCoroutine();
    void ShowTheNewMechanicsTutorial();
    Routine ContinueTheNewMechanicsTutorial(bool setDelay);

    Ref<Node> gaugeContainer;
    Ref<Node> arrow;
    Ref<Image> greenGraphic, yellowGraphic;
    std::array<Ref<Image>, kLights> lights;
    Color redLightColor, yellowLightColor, greenLightColor;
    /// Degrees a second. Each tap multiplies it by its zone's increment.
    float arrowSpeed = 200;
    float redLightSpeedIncrement = 1;
    float yellowLightSpeedIncrement = 1.25F;
    float greenLightSpeedIncrement = 1.5F;
    int redLightScore = 1;
    int yellowLightScore = 2;
    int greenLightScore = 3;
    /// The range that scores. The arrow turns back `angleMinMaxOffset` inside it.
    float minArrowAngle = 85;
    float maxArrowAngle = 275;
    float angleMinMaxOffset = 5;
    /// The span of the dial, which the zones' fills are fractions of.
    float minFailArrowAngle = 82;
    float maxFailArrowAngle = 278;
    float limitGreenAngle = 106;
    float limitYellowAngle = 156;
    Ref<Node> vfxPositon;
    Ref<Node> punteroTobbin;

    Ref<Node> parentBoosters;
    Ref<Node> raquetButton, cameraButton, infiniteSmashButton;
    std::array<Ref<Text>, kBoosters> boostertext;
    std::array<Ref<Node>, kBoosters> lockBooster;
    std::array<Ref<Image>, kBoosters> lockFrame;
    std::array<Ref<Toggle>, kBoosters> disableBooster;
    std::array<Ref<ButtonBeats>, kBoosters> BeatActive;

    Ref<Node> tutorial_gauge_pos, tutorial_gaugeHand_pos, tutorial_newMechanics_pos;
    Ref<Node> tutorial_booster_Raquet_pos, tutorial_booster_Camera_pos, tutorial_booster_InfiniteSmash_pos;

    bool moveArrow = false;
    int arrowdirection = -1;
    int numOpportunity = 0;
    int totalScore = 0;
    bool miniGameFinished = false;

    Tutorials currentTutorial = Tutorials::None;
    int tutorialPhases = 1;
    /// Where the gauge tutorial stops the arrow, once a sweep.
    float greenArea = 0;
    bool canEvaluateGreenArea = true;
    Ref<Node> boosterButton;
};

} // namespace hk
