/*
 * Runs the opening of a level, from the gauge to the open parachute. Taps, or in challenge mode a
 * countdown, end in OnFinishState, which here starts the launch and does not close the state.
 * LaunchFromAircraft turns the gauge's score into speeds, then plays the jump and the acrobatics;
 * a tap in that window stops all routines and runs Dive instead. Both paths join in
 * LaunchFromAircraftComplement, which opens the parachute, sets the gravity and finally disables
 * the state.
 */
#include "game/player/states/first_launch_state.h"

#include "engine/animation/rig.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/prelude.h"
#include "engine/render/particle_system.h"
#include "engine/text/text_mesh.h"
#include "game/data/data_manager.h"
#include "game/data/database.h"
#include "game/player/player_controller.h"
#include "game/run/game_control.h"
#include "game/run/level_manager.h"
#include "game/run/spawning/spawn_manager.h"
#include "game/screens/effects/vfx_manager.h"
#include "game/screens/game_view.h"
#include "game/screens/launch_view.h"
#include "game/screens/ui_controller.h"
#include "game/services/audio/sfx_manager.h"
#include "game/services/social/achieves_manager.h"
#include "game/services/social/score_report_manager.h"

namespace hk {
namespace {

using Anim = PlayerController::AnimationState;

constexpr int kCountdownFrom = 5;
constexpr float kCountdownSize = 2.5F;

/// Gauge scores, out of 9.
constexpr int kFairScore = 5;
constexpr int kGreatScore = 8;
/// Even the worst launch starts this far above the speed at which he crashes.
constexpr float kLeastHeadStart = 2;

constexpr float kJumpClipFactor = 1.2F;
constexpr Vec3 kRainbowOffset{-0.1F, 0, 0};
constexpr float kRainbowTilt = 8;
constexpr Vec3 kDiveLinesOffset{0, -2.5F, 0};
constexpr Vec3 kRacquetOffset{4, 0, 0};

constexpr float kParachuteJerk = 1.5F;
constexpr float kTutorialGravityScale = 0.5F;

// A dive can be tapped during the jump, before a trail has been made, so an empty reference is
// passed over.
void StopEffect(const Ref<Node>& effect)
{
    if (effect) {
        effect->Get<ParticleSystem>().Stop();
    }
}

void ReportBoostersUsed()
{
    using enum DataBase::booster;
    const LevelManager& level = Level();
    const std::pair<DataBase::booster, bool> boosters[] = {{raquetBoost, level.isRaquetBoosterUsed},
                                                           {cameraBoost, level.isCameraBoosterUsed},
                                                           {smashBoost, level.isSmashBoosterUsed}};
    // One unused booster clears this for good, so the achievement call below needs all three. Two
    // used boosters still give two reports and raise the counter twice.
    bool allUsed = true;
    for (const auto& [booster, isUsed] : boosters) {
        allUsed &= isUsed;
        if (isUsed) {
            Game().GA_boosterUsed(DataBase::GetMaxDistance(), DataBase::GetGamesPlayed(), static_cast<int>(booster),
                                  std::string(EnumName(booster)));
            DataBase::IncreaseBoostersConsumedCounter();
        }
    }
    if (allUsed && Game()._achievesManager) {
        Game()._achievesManager->boostersFunction(0, 0, false, "", /*all=*/true);
    }
}

} // namespace

HK_COMPONENT(FirstLaunchState);

void FirstLaunchState::Describe(Fields& fields)
{
    HK_FIELDS(fields, spawnerPivot);
}

void FirstLaunchState::OnStartState()
{
    BasePlayerState::OnStartState();
    SetEnabled(true);
    StartCountdown();
}

void FirstLaunchState::OnRunningState()
{
    PlayerInput();
}

// The finish type is ignored, since the end of the gauge only begins the launch. The state stays
// enabled, because the tap for the dive is still read by OnRunningState.
void FirstLaunchState::OnFinishState(PlayerStateFinishType /*finishType*/)
{
    StartRoutine(LaunchFromAircraft());
}

void FirstLaunchState::PlayerInput()
{
    if (Input::Pressed() && !mainCharacter->IsPointerOverWidget()) {
        PlayGaugeMinigame();
    }
}

void FirstLaunchState::PlayGaugeMinigame()
{
    // Tested first, because the gauge is already finished when a dive is possible. Between the two
    // phases, for the 0.4 seconds before the game view opens, neither branch applies and a tap
    // does nothing.
    if (canBeFreefallAnimationActivated) {
        ActiveFreefall();
    } else if (!isGaugeMinigameFinished && !isAutomaticallyPlayingTheGaugeMinigame) {
        LaunchView& gauge = *Ui().launchView;
        gauge.SpendOpportunity();
        // In challenge mode the countdown alone starts the launch, even if the taps are spent
        // early; finishing here as well would launch him twice.
        if (gauge.IsMiniGameFinished() && !Level().isChallengeModeEnable) {
            OnFinishState(PlayerStateFinishType::Complete);
        }
    }
}

void FirstLaunchState::StartCountdown()
{
    if (Level().isChallengeModeEnable) {
        StartRoutine(StartCountdownCoroutine());
    }
}

Routine FirstLaunchState::StartCountdownCoroutine()
{
    co_await Seconds(1);
    LaunchView& gauge = *Ui().launchView;
    Node& popUp = Vfx().InstantiateScaleTextUINotification(gauge.GetNode().Position(), std::to_string(kCountdownFrom),
                                                           0, kCountdownFrom, kCountdownSize);
    const Ref<TextMesh> number = popUp.Get<TextMesh>();
    // The 5 appears after one second, the 4 after two and the 0 after six, when the countdown is
    // over.
    for (int counter = kCountdownFrom - 1; counter >= 0; --counter) {
        co_await Seconds(1);
        // The count goes on without the text, as the start of the launch depends on it.
        if (number) {
            number->text = std::to_string(counter);
        }
    }

    if (!gauge.IsMiniGameFinished()) {
        gauge.AutomaticallyPressTheRedLight();
        // Shuts out taps while the gauge plays itself, so that they spend none of its
        // opportunities.
        isAutomaticallyPlayingTheGaugeMinigame = true;
        co_await Until([&gauge] { return gauge.IsMiniGameFinished(); });
    }
    OnFinishState(PlayerStateFinishType::Complete);
}

void FirstLaunchState::GetMiniGameGaugeStats()
{
    const LaunchView& gauge = *Ui().launchView;
    totalGaugeScore = gauge.GetTotalGaugeScore();
    // Whole-number division drops the fraction: 5 points of 9 give 55 and so a factor of 0.55. A
    // gauge without a maximum counts as 0 and avoids a division by zero.
    const int wholePercent = gauge.GetMaxGaugeScore() > 0 ? totalGaugeScore * 100 / gauge.GetMaxGaugeScore() : 0;
    percentageGauge = static_cast<float>(wholePercent) / 100;
    initialSpeed = Tuning().InitialSpeed() * percentageGauge;
    maximumSpeed = Tuning().maxSpeed;
    // With a minimum speed of 100, a result of 80 is raised to 102.
    if (initialSpeed < Level().minimumSpeed) {
        initialSpeed = Level().minimumSpeed + kLeastHeadStart;
    }
}

Routine FirstLaunchState::LaunchFromAircraft()
{
    PlayerController& hero = *mainCharacter;
    DataBase::IncreaseGamesPlayed();
    Sfx().gauge_go.Post(GetNode());
    Ui().launchView->InstantiateText();
    isGaugeMinigameFinished = true;
    // Must come before the game view opens, which shows these speeds, and before the trail and the
    // acrobatics, which depend on the score.
    GetMiniGameGaugeStats();
    co_await Seconds(0.4F);

    OpenGameView();
    // From here until the flag is cleared, a tap stops this routine wherever it waits and dives
    // instead.
    canBeFreefallAnimationActivated = true;
    const TrackEntry& jump = *hero.SetAnimationState(Anim::Plane_Jump);
    // The clip's real playing time, lengthened by a fifth: 2 seconds of clip at a time scale of 1
    // give a wait of 2.4 seconds.
    co_await Seconds(jump.clip->length / jump.timeScale * kJumpClipFactor);

    hero.PlayFireFeet();
    InstantiatePlayerTrail();
    hero.SetAnimationState(Anim::Acro_Idle, /*queuesAnimation=*/true);
    StartGameLevel();
    co_await Seconds(1.5F);

    // A score of 8 or more succeeds, 5 to 7 lies in between and anything lower fails.
    const Anim acrobatics = totalGaugeScore >= kGreatScore  ? Anim::Acro_Success
                            : totalGaugeScore >= kFairScore ? Anim::Acro_Inter
                                                            : Anim::Acro_Fail;
    hero.SetAnimationState(acrobatics, /*queuesAnimation=*/true);
    co_await Seconds(2.5F);

    hero.SetAnimationState(Anim::Acro_Idle, /*queuesAnimation=*/true);
    Level().Bots_ReachMainCharacterAnimation();
    // Closes the window for the dive before the parachute opens; a later tap would stop the
    // routine that opens it.
    canBeFreefallAnimationActivated = false;
    co_await Seconds(1.5F);
    co_await LaunchFromAircraftComplement();
}

void FirstLaunchState::OpenGameView()
{
    GameView& display = *Ui().gameView;
    display.ShowCoins(Level().normalCoins);
    display.LocalizationText();
    display.ShowVelocity(ToInt(initialSpeed), ToInt(maximumSpeed));
    // The launch speed is not capped at the maximum, so a strong start can exceed it and is then
    // shown in another colour.
    if (initialSpeed > maximumSpeed) {
        display.SetExtraVelocityTextColor();
    }
    display.UpdateLevelCheckPoints(-1);
    display.UpdateDistanceBar(0);
    Ui().launchView->OpenGameView();

    if (DataBase::IsTutorialDone(DataBase::Tutorials::SpecialPlay)) {
        Level().AddEnemyToUnlock(EnumName(DataBase::specials::wingsuit));
    }
    if (Level().isCameraBoosterUsed) {
        Ui().ShowRecordingView();
    }
    ReportBoostersUsed();
    if (Tuning().isTournamentEventActive && Game()._scoreReportmanager) {
        Game()._scoreReportmanager->GetTournamentScore();
    }
}

void FirstLaunchState::StartGameLevel()
{
    Level().StartLevel();
    // Without a parent, the hero no longer moves along with the node that held him until now.
    GetNode().SetParent(nullptr);
}

void FirstLaunchState::InstantiatePlayerTrail()
{
    VFXManager& vfx = Vfx();
    if (totalGaugeScore < kGreatScore) {
        playerFreefallParticle = AttachEffect(vfx.Player_SpeedLines_Freefall);
    } else {
        playerFreefallParticle = AttachEffect(vfx.Player_Trails_Rainbow, kRainbowOffset);
        playerFreefallParticle->SetLocalAngles({0, 0, kRainbowTilt});
    }
}

// Puts the effect at the pivot, shifted in world space, and makes it the pivot's child so that it
// follows. Callers that must end the effect later keep the returned node for StopEffect.
Node& FirstLaunchState::AttachEffect(const Template& effect, Vec3 offset)
{
    return Vfx().InstantiateParticle(effect, spawnerPivot->Position() + offset, spawnerPivot.Get());
}

void FirstLaunchState::ActiveFreefall()
{
    mainCharacter->PlayFireFeet();
    if (totalGaugeScore >= kGreatScore) {
        // At a great score the rainbow stays on beneath the dive's own trail. A tap during the
        // jump comes before LaunchFromAircraft has made it, so it is made here.
        if (!playerFreefallParticle) {
            InstantiatePlayerTrail();
        }
        playerDiveParticle = AttachEffect(Vfx().Player_Trails_RainbowDive);
    } else {
        // At a lower score the dive's lines replace those of the freefall.
        StopEffect(playerFreefallParticle);
        playerDiveParticle = Vfx().InstantiateParticle(Vfx().Player_SpeedLines_Dive,
                                                       GetNode().Position() + kDiveLinesOffset, &GetNode());
    }
    // Left running, the launch routine would play its acrobatics over the dive and open the
    // parachute a second time. Dive must be started after this call, or it would be stopped too.
    StopAllRoutines();
    StartRoutine(Dive());
}

Routine FirstLaunchState::Dive()
{
    // Cleared before the first wait, so that a second tap cannot start the dive again.
    canBeFreefallAnimationActivated = false;
    mainCharacter->SetAnimationState(Anim::Acro_Inter_Freefall);
    StartGameLevel();
    co_await Seconds(0.5F);
    Level().Bots_ReachMainCharacterAnimation();
    co_await Seconds(1.5F);
    // Only the dive's effect is ended here; the freefall trail, if there is one, is stopped by the
    // routine awaited next.
    StopEffect(playerDiveParticle);
    co_await LaunchFromAircraftComplement();
}

Tween FirstLaunchState::SwingUnderParachute(Node& jumper, float x)
{
    // The two moves overlap on separate axes. The jerk lasts 0.2 seconds, while the sideways move
    // starts at 0.15 and ends at 0.8, so a caller that waits for the returned tween has waited for
    // both.
    tween::MoveY(jumper, jumper.Position().y + kParachuteJerk, 0.2F);
    return tween::MoveX(jumper, x, 0.65F).SetDelay(0.15F);
}

Routine FirstLaunchState::LaunchFromAircraftComplement()
{
    PlayerController& hero = *mainCharacter;
    LevelManager& level = Level();
    StopEffect(playerFreefallParticle);
    level.ResetCloudsDirection();
    hero.SetAnimationState(Anim::Acro_Open);
    level.Bots_SetAnimationState(Anim::Acro_Open, false, true);
    level.Bots_OpenParachuetAnimation();
    const Tween swing = SwingUnderParachute(GetNode(), level.startingCharPosition.x);
    ValidateRacquetSpawn();
    for (const Template& effect : {Vfx().Player_Start_ParachuteOpen, Vfx().Player_Start_LaunchRing}) {
        Vfx().InstantiateAndResetParticle(effect, spawnerPivot->Position(), spawnerPivot.Get(), /*resetScale=*/true);
    }
    hero.SpawnSmashIndicator();
    Ui().gameView->StartSmashFire();
    co_await Until([swing] { return !swing.IsActive(); });

    const bool isTaught = hero.currentTutorial != DataBase::Tutorials::None;
    // Set only when the swing has ended. A tutorial in progress makes the descent gentler, with
    // 0.5 in place of 0.9.
    hero.GetBody().gravityScale = isTaught ? kTutorialGravityScale : kGlideGravityScale;
    hero.ReportFirstLaunchStats(percentageGauge, initialSpeed, maximumSpeed);
    if (hero.IsTheNewMechanicsTutorialActive()) {
        Spawns().StartSpawningEnemiesTutorial();
    }
    co_await Seconds(2);

    hero.updateFramesReduction = true;
    level.Bots_UpdateFramesReduction();
    level.StartSpawningCeilingClouds();
    // The enemies of this tutorial start two seconds after the point at which those of the new
    // mechanics do.
    if (hero.currentTutorial == DataBase::Tutorials::SmashPower) {
        Spawns().StartSpawningEnemiesTutorial();
    }
    SetEnabled(false);
}

void FirstLaunchState::ValidateRacquetSpawn()
{
    if (Level().isRaquetBoosterUsed) {
        Vfx().InstantiateParticle(Vfx().Racquet_Player_Start, GetNode().Position() + kRacquetOffset);
    }
}

} // namespace hk
