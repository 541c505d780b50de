/*
 * Teaches the smash and the two hold mechanics in numbered steps that interrupt the flight.
 * tutorialPhases holds the step to show next and goes up with each call of a Show method that
 * matches currentTutorial; a number without a case shows nothing. A step opens the overlay with a
 * callback, and the player's answer runs it: the callback performs the smash, starts a routine
 * that shows the next step, or completes the tutorial. Both tutorials end in EndFlightTutorial(),
 * which resumes spawning, returns to NormalState and clears currentTutorial.
 */
#include "engine/animation/rig.h"
#include "engine/prelude.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/data/database.h"
#include "game/player/player_controller.h"
#include "game/run/enemies/normal_ground_enemy.h"
#include "game/run/game_control.h"
#include "game/run/spawning/spawn_manager.h"
#include "game/run/tags.h"
#include "game/screens/game_view.h"
#include "game/screens/tutorials/tutorial_in_game.h"
#include "game/screens/ui_controller.h"

namespace hk {
namespace {

using Tutorials = DataBase::Tutorials;
using Place = DataBase::handPostion;
using Gesture = DataBase::handAnimation;

struct Hand {
    Place place;
    Gesture gesture;
    Vec3 offset{};
};

constexpr Hand kTappingHand{Place::bottomMiddle, Gesture::tap, {0, -110, 0}};
constexpr Hand kHoldingHand{Place::bottomMiddle, Gesture::pressAndHold, {0, -110, 0}};
constexpr Hand kHandAtHero{Place::middleLeft, Gesture::pointer, {-70, 0, 0}};
constexpr Hand kHandAtBar{Place::topMiddle, Gesture::pointer};
constexpr Hand kNoHand{Place::empty, Gesture::empty};

/// On a screen narrower than this the dialogue moves right, to leave the hero in sight.
constexpr float kNarrowAspect = 1.7F;
constexpr float kNarrowDialogueX = 360;

constexpr int kOverOverlayOrder = 12;
constexpr Color kOverOverlayTint{0.75F, 0.75F, 0.75F, 1};
/// The hold that the introduction plays is this much longer than the player's own.
constexpr float kDemonstrationExtraSeconds = 0.7F;

/// Stops the game until the player has answered.
void ShowStep(std::string_view text, const Node& anchor, const Hand& hand, TutorialCallback answered)
{
    tutorialInGame& overlay = *Ui().normalTutorial;
    overlay.SetDataTutorial(text, &anchor, hand.place, hand.gesture, hand.offset, true, std::move(answered));
    Ui().OpenTutorial(overlay, /*pauseGameplay=*/true, /*stopSFX=*/false);
}

void ShowStepAboutBar(std::string_view text, TutorialCallback answered)
{
    const GameView& display = *Ui().gameView;
    ShowStep(text, *display.tutorial_SmashPower_pos_2, kHandAtBar, std::move(answered));
    // Comes after the overlay is open, so that the bar stands in front of it; EndFlightTutorial()
    // puts it back.
    Ui().MoveObjectFrontTutorial(*display.smashPowerBar);
}

} // namespace

bool PlayerController::IsTheNewMechanicsTutorialActive() const
{
    return currentTutorial == Tutorials::StayInAir || currentTutorial == Tutorials::SkySurf;
}

void PlayerController::ShowSmashPowerTutorial()
{
    if (currentTutorial != Tutorials::SmashPower) {
        return;
    }
    GameView& display = *Ui().gameView;
    // Counts the call even if no step matches: from 0, the first call shows nothing and the second
    // shows SmashPower_1.
    const int step = tutorialPhases++;
    if (step == 1) {
        // The answer does the smash itself, without asking CanDoPowerSmash().
        ShowStep("SmashPower_1", *display.tutorial_SmashPower_pos_1, kTappingHand, [this] { PowerSmash(); });
        display.ShowSmashPowerBar();
    } else if (step == 2) {
        ShowStepAboutBar("SmashPower_2", [this] { SmashPowerTutorialCompleted(); });
    }
}

/// Stores nothing: the results screen does, once the whole first run has been played.
void PlayerController::SmashPowerTutorialCompleted()
{
    EndFlightTutorial();
}

Routine PlayerController::FirstCallNewMechanicsTutorial()
{
    co_await Seconds(1);
    ShowTheNewMechanicsTutorial();
}

void PlayerController::ShowTheNewMechanicsTutorial()
{
    if (!IsTheNewMechanicsTutorialActive()) {
        return;
    }
    GameView& display = *Ui().gameView;
    Node& anchor = *display.tutorial_SmashPower_pos_1;
    // Prefix of the text keys, so each mechanic has its own texts for steps 1 and 2, while the
    // closing ones are shared.
    const std::string name(EnumName(currentTutorial));
    switch (tutorialPhases++) {
    case 1:
        // A 4:3 screen (1.33) is narrower and moves the dialogue; 16:9 (1.78) is not. The height
        // stays.
        if (Screen::Aspect() < kNarrowAspect) {
            anchor.SetLocalPosition({kNarrowDialogueX, anchor.LocalPosition().y, 0});
        }
        ShowStep(name + "_3", anchor, kHandAtHero, [this] {
            // The hero goes back to his place in the world before the game runs on for a second.
            ResetCharacterRenderPosition();
            StartRoutine(ContinueTheNewMechanicsTutorial(1));
        });
        display.ShowSmashPowerBar();
        MoveCharacterFrontTutorial();
        break;
    case 2:
        // A delay of 0 keeps this overlay up until step 3 closes it a frame later.
        ShowStep(name + "_4", anchor, kHoldingHand, [this] { StartRoutine(ContinueTheNewMechanicsTutorial(0)); });
        break;
    case 3:
        Ui().CloseNormalTutorial();
        if (currentTutorial == Tutorials::SkySurf) {
            // There may be no such enemy. One that is found stands still until
            // NewMechanicsTutorialCompleted() lets it go.
            normalGroundEnemyForTutorial = Spawns().GetNormalGroundEnemy();
            if (normalGroundEnemyForTutorial) {
                normalGroundEnemyForTutorial->StopMovement();
            }
        }
        StartRoutine(CallAutomaticallyThePressAndHoldEvent());
        break;
    case 4:
        ShowStep("NewMechanics_Done_1", anchor, kNoHand, [this] {
            StartRoutine(ContinueTheNewMechanicsTutorial(0.4F));
            Game().SetSlowMotion(4, 0.02F, 0, 0.2F);
        });
        break;
    case 5:
        ShowStepAboutBar("NewMechanics_Done_2", [this] { NewMechanicsTutorialCompleted(); });
        break;
    default:
        break;
    }
}

/// With a delay the game runs on meanwhile; without, the overlay stays.
Routine PlayerController::ContinueTheNewMechanicsTutorial(float delay)
{
    if (delay > 0) {
        Ui().CloseNormalTutorial();
        co_await Seconds(delay);
    } else {
        co_await NextFrame();
    }
    ShowTheNewMechanicsTutorial();
}

// Plays the hold for the player: calls the event once a frame until takeInitialInputValues has
// been cleared, and at least once because the flag is raised first.
Routine PlayerController::CallAutomaticallyThePressAndHoldEvent()
{
    canDetectUserInput = true;
    takeInitialInputValues = true;
    // Both durations must be longer before the first call and be put back after the last: a hold
    // of 1 second lasts 1.7 here.
    initialHoldEventDuration += kDemonstrationExtraSeconds;
    holdEventDuration += kDemonstrationExtraSeconds;
    while (takeInitialInputValues) {
        StartThePressAndHoldEvent();
        co_await NextFrame();
    }
    initialHoldEventDuration -= kDemonstrationExtraSeconds;
    // Copied rather than reduced, so whatever the hold did to holdEventDuration is dropped.
    holdEventDuration = initialHoldEventDuration;
}

void PlayerController::NewMechanicsTutorialCompleted()
{
    if (normalGroundEnemyForTutorial) {
        normalGroundEnemyForTutorial->ContinueMovement();
    }
    // Must precede EndFlightTutorial(), which sets currentTutorial to None.
    DataBase::SetTutorialDone(currentTutorial);
    EndFlightTutorial();
}

void PlayerController::EndFlightTutorial()
{
    Ui().CloseNormalTutorial();
    Ui().ResetObjectRenderPosition(*Ui().gameView->smashPowerBar);
    Spawns().StartSpawning(true, true);
    ChangeState(CharacterState::NormalState);
    currentTutorial = Tutorials::None;
}

void PlayerController::MoveCharacterFrontTutorial()
{
    ChangeCharacterRender(layers::kUi, SortingLayer::UI, kOverOverlayOrder, kOverOverlayTint);
    Node& pivot = *dovrik_skeletonAnimation_pivot;
    // Keeps his offset from the camera the same under the UI camera: with the main camera at x 10
    // and the hero at 7, a UI camera at 100 puts him at 97.
    const Vec3 fromCamera = pivot.DrawnPosition() - Camera::MainView().position;
    pivot.SetParent(nullptr);
    pivot.SetPosition(Ui().GetUICameraPosition() + fromCamera);
}

void PlayerController::ResetCharacterRenderPosition()
{
    ChangeCharacterRender(layers::kDefault, SortingLayer::Player, 0, kWhite);
    // The parent comes first, since the zero position is meant relative to it.
    dovrik_skeletonAnimation_pivot->SetParent(&GetNode());
    dovrik_skeletonAnimation_pivot->SetLocalPosition({});
}

void PlayerController::ChangeCharacterRender(std::string_view layerName, SortingLayer sortingLayerName,
                                             int sortingOrder, Color color)
{
    skeletonAnimation->GetNode().layer = layerName;
    parachuteSkeletonAnimation->GetNode().layer = layerName;
    ChangeSortingLayer(sortingLayerName, sortingOrder);
    // The parachute's node changes layer for every mechanic, but its sorting order changes here
    // only for StayInAir.
    if (currentCharacterMechanic == CharacterMechanic::SkySurf) {
        surfboard->layer = layerName;
        auto& board = surfboard->Get<SpriteRenderer>();
        board.sortingLayer = sortingLayerName;
        board.sortingOrder = sortingOrder;
    } else if (currentCharacterMechanic == CharacterMechanic::StayInAir) {
        ChangeParachuteSortingLayer(sortingLayerName, sortingOrder);
    }
    // The tint goes to the skeleton; the board's colour is not changed here.
    skeletonAnimation->color = color;
}

} // namespace hk
