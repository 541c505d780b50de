// Building the first world, and the launch that starts it.
#include "engine/prelude.h"
#include "game/data/data_manager.h"
#include "game/data/database.h"
#include "game/player/aircraft.h"
#include "game/player/player_controller.h"
#include "game/run/camera_control.h"
#include "game/run/game_control.h"
#include "game/run/level_manager.h"
#include "game/run/scrolling/moving_object.h"
#include "game/run/spawning/spawn_manager.h"

namespace hk {
namespace {

/// Where the hero stands: x from the first third of the screen.
constexpr Vec2 kLaunchPlace{0.14F, 16.543F};
constexpr float kLaunchCameraLift = 0.07F;
constexpr int kShortestRaceWorld = 2;

constexpr Vec2 kTumblingCloudsPlace{-10, -13};
constexpr float kTumblingCloudsBoost = 15;
constexpr float kFreeFallCloudsBoost = 40;
constexpr float kCloudsSweep = 20;
constexpr float kCloudsSweepDuration = 0.5F;

void PlaceKeepingDepth(Node& node, Vec2 place)
{
    node.SetPosition({place, node.Position().z});
}

} // namespace

void LevelManager::CreateFirstLevelElements()
{
    // The hero comes first because the launch scenery places him, and the camera is initialised
    // before that scenery asks it for screen measures.
    currentMainCharacter = mainCharacterPrefab.Instantiate(startingCharPosition).Get<PlayerController>();
    CreateBackground(1);
    GameCamera().Init();
    CreateFirstLaunchScenary();
    ground = Node::Find("Ground");

    gameTime_Start = Time::Now();
    // A negative start time means that none has been taken yet; once set, it is kept.
    if (Game().generalGameTime_Start < 0) {
        Game().generalGameTime_Start = gameTime_Start;
    }
    LoadStatsDataForAchievements();
    isBossTesting = isBossTesting || Game().isBossTestingActivated;
    if (isChallengeModeEnable) {
        Game()._achievesManager = nullptr;
        CreateBots();
    }
}

void LevelManager::CreateFirstLaunchScenary()
{
    CameraControl& camera = GameCamera();
    Node& hero = currentMainCharacter->GetNode();
    PlaceKeepingDepth(hero, kLaunchPlace + Vec2(camera.GetFirstThirdOfTheScreenWidth(), 0));

    // The saved choice is part of the template's name, so it must match one under "Aircraft/".
    Node& platform = Template::Find("Aircraft/" + DataBase::GetSelectedCharacterPlatform()).Instantiate();
    aircraft = platform.Get<Aircraft>();
    aircraft->Reposition();
    // He becomes a child only after Reposition, so that this move does not carry him along.
    hero.SetParent(&platform);

    // Neither camera call is smoothed, so the run opens with the view in place instead of gliding
    // there.
    camera.SetCharacterOffset_Y(camera.GetThirdOfTheScreenHeight() / 2 - kLaunchCameraLift, /*smooth=*/false);
    camera.UpdatePosition(/*smooth=*/false);
    level = 1;
    SetUpDistances();
}

void LevelManager::SetUpDistances()
{
    const auto& worldEnds = Tuning().portalsDistancesPosition;
    // The stored world is clamped because it indexes `worldEnds` below, where a 0 would give -1.
    const int farthestWorld = Clamp(DataBase::GetMaxMapUnlocked(), 1, DataManager::kWorldCount);

    // A race is one world, as long and as hard as the last that the player has finished.
    const int world = isChallengeModeEnable ? std::max(farthestWorld - 1, kShortestRaceWorld) : 1;
    // With world 5 as the farthest, the race takes world 4; with world 1 the subtraction gives 0,
    // and the race takes world 2.
    if (isChallengeModeEnable) {
        Tuning().MultiplyBaseData(world);
    }
    portalDistance = 0;
    BeginStretch(worldEnds[world - 1]);

    indexPortalLocked = farthestWorld - 1;
    portalLockedDistance = worldEnds[indexPortalLocked];

    // The flag sets off early enough to reach the hero just as he reaches his record.
    maxDistanceStored = static_cast<float>(DataBase::GetMaxDistance());
    // No flag exists yet, so its speed comes from the prototype. It is a divisor below and must
    // not be 0.
    const float flagSpeed = Spawns().suricata_flagPrefab.Prototype().Get<MovingObject>().speed;
    distanceToCreateSuricataFlag =
        maxDistanceStored - std::abs(Spawns().safeZone_x - startingCharPosition.x) / flagSpeed;
}

void LevelManager::StartLevel()
{
    // This must read `isLevelStarted` before it is set below: false on the jump selects the
    // tumbling clouds, true on the second call the free fall.
    SetCloudsDirectionToUpwards(/*freefallAnimationCalled=*/isLevelStarted);
    if (aircraft) {
        aircraft->Hide();
    }
    // The free fall's call must not reset the speed or start the spawning again.
    if (!isLevelStarted) {
        currentSpeed = initialSpeed;
        Bots_SetCurrentInitalSpeed(initialSpeed);
        SpawnEnemies();
        isLevelStarted = true;
    }
}

void LevelManager::SpawnEnemies()
{
    // Distance counts only from here, for the hero and the bots alike, so waiting on the aircraft
    // adds nothing.
    characterDistanceReference->SetActive(true);
    Bots_EnableDistanceReference(true);
    MoveBackground();
    // A tutorial in flight brings its own enemies.
    if (!IsFlightTutorialRunning()) {
        Spawns().StartSpawning(false, /*settingUpFirstDistances=*/true);
    }
}

bool LevelManager::IsFlightTutorialRunning() const
{
    // Needs `currentMainCharacter`, which CreateFirstLevelElements sets.
    return currentMainCharacter->currentTutorial == DataBase::Tutorials::SmashPower ||
           currentMainCharacter->IsTheNewMechanicsTutorialActive();
}

void LevelManager::SetCloudsDirectionToUpwards(bool freefallAnimationCalled)
{
    if (!cloudsSpawners) {
        return;
    }
    isCharacterOnAcrobatics = true;
    if (freefallAnimationCalled) {
        currentCloudsSpeed += kFreeFallCloudsBoost;
        return;
    }
    PlaceKeepingDepth(*cloudsSpawners, kTumblingCloudsPlace);
    // Saved on the first call only, so that ResetCloudsDirection can undo both boosts: 20 becomes
    // 35 on the jump, 75 in free fall, and 20 again after the reset.
    initialCloudsSpeed = currentCloudsSpeed;
    currentCloudsSpeed += kTumblingCloudsBoost;
    // Sweeps between x -10 and -30, half a second each way, until ResetCloudsDirection kills the
    // tween.
    tween::MoveX(*cloudsSpawners, kTumblingCloudsPlace.x - kCloudsSweep, kCloudsSweepDuration)
        .SetEase(Ease::InOutQuad)
        .SetLoops(Tween::kForever, LoopKind::Yoyo);
}

void LevelManager::ResetCloudsDirection()
{
    if (!cloudsSpawners) {
        return;
    }
    isCharacterOnAcrobatics = false;
    // The tween goes before the node is placed, or it would keep writing x over the new position.
    tween::Kill(*cloudsSpawners);
    PlaceKeepingDepth(*cloudsSpawners, {});
    currentCloudsSpeed = initialCloudsSpeed;
}

void LevelManager::Hola()
{
    isCharacterOnAcrobatics = true;
    // Raising the saved speed makes the gain outlast a reset. From a saved 20, successive calls
    // give 35 and 50, and a free-fall boost still in force is dropped.
    initialCloudsSpeed += kTumblingCloudsBoost;
    currentCloudsSpeed = initialCloudsSpeed;
}

void LevelManager::StartSpawningCeilingClouds()
{
    SpawnCeilingClouds.Fire();
}

} // namespace hk
