// Party mode: when it is offered, and the burst of enemies, lights and music that it brings.
#include "engine/prelude.h"
#include "engine/render/particle_system.h"
#include "engine/text/text_mesh.h"
#include "game/data/data_manager.h"
#include "game/player/player_controller.h"
#include "game/run/game_control.h"
#include "game/run/level_manager.h"
#include "game/run/spawning/distance_spawner.h"
#include "game/run/spawning/spawn_manager.h"
#include "game/screens/effects/sprite_dark_screen.h"
#include "game/screens/effects/vfx_manager.h"
#include "game/screens/game_view.h"
#include "game/screens/ui_controller.h"
#include "game/services/audio/music_loop.h"
#include "game/services/audio/sfx_manager.h"

namespace hk {
namespace {

constexpr int kStreakForOffer = 2;
/// A slow hero starts a party with this much speed to spare after his next fall.
constexpr float kSpeedReserve = 10;
constexpr float kPartyPitch = 1.03F;
// The fractions of a countdown from which it shows 2 and 1.
constexpr float kCountdownTwo = 0.33F;
constexpr float kCountdownOne = 0.66F;

} // namespace

void SpawnManager::CalculateFirstPartyModeOptionDistance()
{
    const bool isOnline = isInternetConnectionDetectedAtStart && !isInternetConnectionLost;
    if (!AreGiftsAllowed() || Game().disable_Bomb_Placement_Remotely || isPartyModeOptionShown || !isOnline) {
        return;
    }
    if (!IsEarlyWorld()) {
        partyMode.firstDistance =
            Level().currentWorldInitialDistance + Rng().Float(partyMode.realDistance_Min, partyMode.realDistance_Max);
        maxPartyModeMapDistance = CalculateRealDistance(partyMode.mapPercentage_Max_Maps_345);
        partyMode.showInScene = partyMode.showInScene || partyMode.firstDistance < maxPartyModeMapDistance;
        return;
    }
    partyMode.showInScene = DrawForEarlyWorld(partyMode.probabilityLevel_1, partyMode.probabilityLevel_2);
    if (partyMode.showInScene) {
        partyMode.firstDistance = CalculateRealDistance(partyMode.mapPercentage_Min, partyMode.mapPercentage_Max);
        maxPartyModeMapDistance = CalculateRealDistance(partyMode.mapPercentage_Max_Maps_12);
    }
}

void SpawnManager::CheckDistancePartyModeOption()
{
    if (partyMode.showInScene && !isPartyModeOptionShown) {
        StartRoutine(CheckDistancePartyModeOptionCoroutine());
    }
}

Routine SpawnManager::CheckDistancePartyModeOptionCoroutine()
{
    const auto planNext = [this] {
        partyMode.firstDistance = IsEarlyWorld()
                                      ? Level().GetCharacterDistance() + kCatchUpDistance
                                      : DistanceAhead(partyMode.realDistance_Min, partyMode.realDistance_Max);
        return partyMode.firstDistance <= maxPartyModeMapDistance;
    };

    bool isPlanned = Level().GetCharacterDistance() <= partyMode.firstDistance || planNext();
    while (isPlanned) {
        while (!IsPartyOfferDue()) {
            co_await Seconds(kPollInterval);
        }
        if (Level().GetCharacterDistance() > maxPartyModeMapDistance) {
            break;
        }
        ShowPartyModeOption();
        if (IsEarlyWorld()) {
            break;
        }
        co_await Until([this] { return !isPartyModeOptionShown; });
        isPlanned = planNext() && !isInternetConnectionLost;
    }
    partyMode.showInScene = false;
}

/// An offer comes when the hero is flagging, on a streak, or fresh from a minigame.
bool SpawnManager::IsPartyOfferDue() const
{
    const LevelManager& level = Level();
    const bool isFlagging =
        !Hero().isRunningMinigame && level.currentSpeed < level.maximumSpeed * partyMode.speedPercentage_min;
    const bool isOnStreak = level.notMinigamesEnemiesConsecutivelyHit >= kStreakForOffer &&
                            level.currentSpeed > level.maximumSpeed * partyMode.speedPercentage_max;
    return level.GetCharacterDistance() > partyMode.firstDistance &&
           (isFlagging || isOnStreak || level.isGeneralMinigameFinished);
}

void SpawnManager::ShowPartyModeOption()
{
    isPartyModeOptionShown = true;
    if (!Ui().gameView->CanActiveButtonView()) {
        isInternetConnectionLost = true;
        isPartyModeOptionShown = false;
    } else if (partyFlashes) {
        partyFlashes->Play();
    }
}

void SpawnManager::CancelPartyModeOption()
{
    isPartyModeOptionShown = false;
    if (partyFlashes) {
        partyFlashes->Stop();
    }
    if (partyDarkScreen && std::exchange(canFadeOut, false)) {
        partyDarkScreen->FadeScreenOut();
    }
}

void SpawnManager::StartPartyMode()
{
    using enum TypeSpawner;
    LevelManager& level = Level();
    const DataManager& tuning = Tuning();
    for (const TypeSpawner kind : {NormalGround, Bomb, Rocket, RocketFly}) {
        SpawnerOf(kind).ModifyLuckValues();
    }
    for (RateEnemy& phase : rateNormalGroundEnemy) {
        phase.MultiplyRateValues(-tuning.luckDataIncrementPercentage);
    }
    PlanPhases(/*forParty=*/true);

    const float topUp = tuning.speedGroundPenalty + level.minimumSpeed + kSpeedReserve - level.currentSpeed;
    if (level.currentSpeed <= tuning.speedGroundPenalty && topUp > 0) {
        level.AddSpeed(topUp);
    }
    isPartyModeActive = true;
    RestartSpawning();
    level.StartPartyModeDuration();

    if (partyDarkScreen) {
        partyDarkScreen->FadeScreenIn();
        canFadeOut = true;
    }
    Sfx().enterPartyMode.Post(GetNode());
    MusicLoop::instance->ChangeMusicPitch(kPartyPitch);
    Game().checkMusic();
}

void SpawnManager::StopPartyMode()
{
    SetSpawnersData();
    PlanPhases(/*forParty=*/false);
    isPartyModeActive = false;
    CancelPartyModeOption();
    RestartSpawning();
    EndPartyMusic();
}

void SpawnManager::CancelPartyMode()
{
    if (!isPartyModeOptionShown) {
        return;
    }
    if (isPartyModeActive) {
        Level().StopPartyModeDuration();
    } else {
        Ui().gameView->ForceHideButton();
    }
}

void SpawnManager::OnDestroy()
{
    if (isPartyModeActive) {
        EndPartyMusic();
    }
}

/// Also runs while the scene unloads, when any of the three may be gone.
void SpawnManager::EndPartyMusic()
{
    if (GameControl::instance && Game().sfxManager) {
        Sfx().exitPartyMode.Post(GetNode());
    }
    if (MusicLoop::instance) {
        MusicLoop::instance->ResetMusicPitch();
    }
    if (GameControl::instance) {
        Game().checkMusic();
    }
}

void SpawnManager::SpawnPartyVFX()
{
    VFXManager& vfx = Vfx();
    partyDarkScreen = vfx.InstantiateParticle(vfx.Special_PartyMode_DarkScreen, {}).TryGet<SpriteDarkScreen>();
    partyFlashes = vfx.InstantiateParticle(vfx.Special_PartyMode_CameraFlashes, {}).TryGet<ParticleSystem>();
}

void SpawnManager::SpawnCountdown(float duration)
{
    const Vec3 position = Ui().gameView->GetNode().Position();
    countdownText = Vfx().InstantiatePunchOutTextUINotification(position, "3", 0, duration, 1).Get<TextMesh>();
    countdownCoroutine.Stop();
    countdownCoroutine = StartRoutine(StartCountdown(duration));
}

Routine SpawnManager::StartCountdown(float duration)
{
    for (float progress = 0; progress <= 1 && countdownText;) {
        progress += Time::Delta() / duration;
        countdownText->text = progress >= kCountdownOne ? "1" : progress >= kCountdownTwo ? "2" : "3";
        co_await NextFrame();
    }
}

} // namespace hk
