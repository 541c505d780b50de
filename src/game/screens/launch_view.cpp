/*
 * Runs the launch gauge: an arrow sweeps over a dial, and each of three taps lights a lamp in the
 * colour of the zone it points at. `OnCreate` turns the tuning into zone limits, and `OnFrame`
 * moves the arrow while `moveArrow` is set. A tap enters through `SpendOpportunity`, which asks
 * `ZoneAt` for the zone and hands it to `LightNextLamp` for the score and the change of speed. The
 * automatic red lamps go through `LightNextLamp` too, so `numOpportunity` counts both kinds.
 * `InstantiateText` turns the total into a rating, so it belongs after the last lamp.
 */
#include "game/screens/launch_view.h"

#include "engine/prelude.h"
#include "engine/render/particle_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/data/data_manager.h"
#include "game/run/game_control.h"
#include "game/run/level_manager.h"
#include "game/screens/behaviours/button_beats.h"
#include "game/screens/effects/vfx_manager.h"
#include "game/screens/game_view.h"
#include "game/screens/localized_text.h"
#include "game/screens/tutorials/tutorial_in_game.h"
#include "game/screens/ui_controller.h"
#include "game/services/audio/sfx_manager.h"

namespace hk {
namespace {

constexpr float kYellowToGreenRatio = 2.5F;
constexpr float kAutomaticLampInterval = 0.15F;
/// The least scores of the two better ratings.
constexpr int kAmazingScore = 8;
constexpr int kGoodScore = 5;
constexpr float kBarkLeadIn = 1.1F;
constexpr float kBarkInterval = 1;

} // namespace

HK_COMPONENT(LaunchView);

void LaunchView::Describe(Fields& fields)
{
    BaseView::Describe(fields);
    HK_FIELDS(fields, gaugeContainer, arrow, greenGraphic, yellowGraphic, lights, redLightColor, yellowLightColor,
              greenLightColor, arrowSpeed, redLightSpeedIncrement, yellowLightSpeedIncrement, greenLightSpeedIncrement,
              vfxPositon, punteroTobbin);
    HK_FIELDS(fields, parentBoosters, raquetButton, cameraButton, infiniteSmashButton, boostertext, lockBooster,
              lockFrame, disableBooster, BeatActive);
    HK_FIELDS(fields, tutorial_gauge_pos, tutorial_gaugeHand_pos, tutorial_booster_Raquet_pos,
              tutorial_booster_Camera_pos, tutorial_booster_InfiniteSmash_pos, tutorial_newMechanics_pos);
    HK_ACTIONS(fields, PauseGame, OpenResetView, SelectBooster);
}

void LaunchView::OpenView()
{
    // Before the activation, in which a tutorial may stop the arrow.
    moveArrow = true;
    BaseView::OpenView();
    LadridoTobbin();
}

void LaunchView::OnCreate()
{
    GetBoosterInformation();
    SetGaugeZones();
    ChooseTutorial();
}

void LaunchView::OnFrame()
{
    if (moveArrow) {
        MoveGaugeArrow();
    }
}

void LaunchView::BackButtonPressed()
{
    // Back pauses the game instead of closing the screen, and plays no button sound.
    Game().PauseGame();
}

void LaunchView::PauseGame()
{
    Game().PauseGame();
    Sfx().PlayButtonSound(GetNode());
}

void LaunchView::OpenResetView()
{
    Game().OpenResetViewAndPauseGame();
}

void LaunchView::OpenGameView()
{
    // First, since the dialog goes back to this view and would open it again.
    Ui().CloseNotification();
    CloseView();
    Ui().OpenView(*Ui().gameView);
}

// Both limits are measured from the dial's low end, so the yellow fill includes the green. With a
// window of 0.12 the fills are 0.12 and 0.3, and on a dial from 82 to 278 the limits are 82 + 196
// * 0.12 = 105.5 and 82 + 196 * 0.3 = 140.8. From a window of 0.4 on, yellow fills the dial and no
// red is left.
void LaunchView::SetGaugeZones()
{
    greenGraphic->fillAmount = Clamp01(Tuning().criticalWindow);
    yellowGraphic->fillAmount = Clamp01(greenGraphic->fillAmount * kYellowToGreenRatio);
    limitGreenAngle = Lerp(minFailArrowAngle, maxFailArrowAngle, greenGraphic->fillAmount);
    limitYellowAngle = Lerp(minFailArrowAngle, maxFailArrowAngle, yellowGraphic->fillAmount);
}

void LaunchView::MoveGaugeArrow()
{
    const float low = minArrowAngle + angleMinMaxOffset;
    const float high = maxArrowAngle - angleMinMaxOffset;
    const float step = arrowSpeed * static_cast<float>(arrowdirection) * Time::Delta();
    // The clamp makes a long frame stop at the end of the sweep, where the tests below turn the
    // arrow round. At 200 degrees a second, a frame of 0.02 seconds moves it 4 degrees.
    const float angle = Clamp(arrow->LocalAngles().z + step, low, high);
    arrow->SetLocalAngles({0, 0, angle});

    if (currentTutorial == Tutorials::Gauge && angle < greenArea && canEvaluateGreenArea) {
        ShowGaugeTutorial();
    }
    if (arrowdirection < 0 && angle <= low) {
        arrowdirection = 1;
    } else if (arrowdirection > 0 && angle >= high) {
        arrowdirection = -1;
        // The high end arms the tutorial's stop again for the next way down.
        canEvaluateGreenArea = true;
    }
}

LaunchView::Zone LaunchView::ZoneAt(float angle) const
{
    if (angle < minArrowAngle || angle > maxArrowAngle) {
        return Zone::None;
    }
    if (angle < limitGreenAngle) {
        return Zone::Green;
    }
    return angle < limitYellowAngle ? Zone::Yellow : Zone::Red;
}

void LaunchView::SpendOpportunity()
{
    // In the gauge tutorial a tap counts once the panel is open; in the other tutorials it does
    // not count at all. The lamps are tested beside `miniGameFinished` because the automatic ones
    // set that flag a moment after the third, and a fourth would make `lights.at` throw.
    const bool isGaugeTutorial = currentTutorial == Tutorials::Gauge;
    if ((isGaugeTutorial && !Ui().normalTutorial->IsOpen()) || IsBoosterTutorialActive() ||
        IsTheNewMechanicsTutorialActive() || miniGameFinished || numOpportunity == kLights) {
        return;
    }
    LightNextLamp(ZoneAt(arrow->LocalAngles().z));
    if (isGaugeTutorial) {
        CloseGaugeTutorial();
    }
    if (numOpportunity == kLights) {
        MiniGameFinished();
    }
}

void LaunchView::LightNextLamp(Zone zone)
{
    struct Grade {
        Color color;
        int score;
        float speedIncrement;
    };
    // The zone's number is the index, so the rows must keep the order of `Zone`.
    const auto grades = std::to_array<Grade>({{kWhite, 0, 1},
                                              {greenLightColor, greenLightScore, greenLightSpeedIncrement},
                                              {yellowLightColor, yellowLightScore, yellowLightSpeedIncrement},
                                              {redLightColor, redLightScore, redLightSpeedIncrement}});
    const Grade& grade = grades[static_cast<std::size_t>(zone)];

    // A tap outside the range still uses up a lamp, without colour, score or sound. The count goes
    // up here, so the sound gets 1 for the first lamp.
    Image& lamp = *lights.at(numOpportunity++);
    if (zone != Zone::None) {
        lamp.color = grade.color;
        totalScore += grade.score;
        arrowSpeed *= grade.speedIncrement;
        Sfx().PlaySoundLights(GetNode(), static_cast<int>(zone), numOpportunity);
    }
    Vfx().InstantiateParticle(Vfx().UI_Meter_Flash, lamp.GetNode().Position()).Get<ParticleSystem>().startColor =
        grade.color;
}

void LaunchView::MiniGameFinished()
{
    miniGameFinished = true;
    moveArrow = false;
}

void LaunchView::AutomaticallyPressTheRedLight()
{
    StartRoutine(AutomaticallyPressTheRedLightCoroutine());
}

Routine LaunchView::AutomaticallyPressTheRedLightCoroutine()
{
    moveArrow = false;
    // The count is tested anew after each wait, since a tap may light a lamp in between.
    while (numOpportunity < kLights) {
        LightNextLamp(Zone::Red);
        co_await Seconds(kAutomaticLampInterval);
    }
    miniGameFinished = true;
}

void LaunchView::InstantiateText()
{
    // With the header's scores, three greens give 9 and two greens with a yellow give 8, which
    // both rate 3; 5 to 7 rates 2, and three reds, with 3, rate 1.
    const int rating = 1 + static_cast<int>(totalScore >= kGoodScore) + static_cast<int>(totalScore >= kAmazingScore);
    Vfx().InstantiatePunchOutTextUINotification(vfxPositon->Position(),
                                                InGameText(fmt::format("IG_TE_Launch{}", rating)), /*delay=*/0.2F,
                                                /*lifetime=*/2, /*startSize=*/1);
}

void LaunchView::LadridoTobbin()
{
    if (Level().isChallengeModeEnable) {
        punteroTobbin->SetActive(false);
    } else {
        StartRoutine(LadridoTobbinCoroutine());
    }
}

Routine LaunchView::LadridoTobbinCoroutine()
{
    // The first bark comes after both waits, 2.1 seconds in, and the next ones a second apart.
    co_await Seconds(kBarkLeadIn);
    while (true) {
        co_await Seconds(kBarkInterval);
        Sfx().barkEvent.Post(GetNode());
    }
}

} // namespace hk
