// The director's set-up, and how it arms and stops the enemy spawners.
#include "game/run/spawning/spawn_manager.h"

#include "engine/input/input.h"
#include "engine/prelude.h"
#include "game/data/data_manager.h"
#include "game/data/database.h"
#include "game/player/player_controller.h"
#include "game/run/boss/boss_controller.h"
#include "game/run/enemies/normal_ground_enemy.h"
#include "game/run/enemies/suricata_flag.h"
#include "game/run/level_manager.h"
#include "game/run/scrolling/simple_object_pooler.h"
#include "game/run/spawning/distance_spawner.h"
#include "game/services/device/internet_class.h"
#include "platform/network.h"
#include "platform/platform.h"

namespace hk {
namespace {

using enum SpawnManager::TypeSpawner;

/// The fractions of a world at which the ground enemies' phases begin.
constexpr std::array kPhaseStarts{0.0F, 0.25F, 0.45F, 0.6F, 0.8F};

/// When one kind of enemy starts to come.
struct Debut {
    SpawnManager::TypeSpawner kind;
    int finishedRuns;
    /// The harmful kinds also wait for a world, and stay away from parties. In a race they always come.
    int world = 0;
};

constexpr Debut kDebuts[] = {{NormalAir, 0},     {Bomb, 1},
                             {Rocket, 2},        {RocketFly, 2},
                             {Sharpteeth, 2, 2}, {SharpTeethSilver, 2, 3},
                             {SickAir, 2, 3},    {SharpTeethKing, 2, 4},
                             {Money, 4}};
/// After this many finished runs, rockets sit one out.
constexpr int kRunsBeforeRocketBreak = 3;

/// The endless level refills the screen with ground enemies only in its first stretches.
constexpr int kRefilledEndlessStretches = 2;
constexpr float kSpawnerHopDuration = 0.01F;
constexpr float kInvertedShift = 5;
constexpr float kTutorialEnemyDepth = 0.5F;
constexpr float kRecordFlagY = 0.25F;
constexpr char kTestBounceKey = 'a';
constexpr float kTestBounceHeight = 25;

} // namespace

HK_COMPONENT(SpawnManager);

void SpawnManager::Describe(Fields& fields)
{
    constexpr std::array<std::string_view, kSpawnerCount> kSpawnerFields{
        "enemy_NormalGround_Spawner",      "enemy_NormalAir_Spawner",       "enemy_Bomb_Spawner",
        "enemy_SharpTeeth_Spawner",        "enemy_Money_Spawner",           "enemy_Rocket_Spawner",
        "enemy_SharpTeeth_Silver_Spawner", "enemy_SharpTeeth_King_Spawner", "enemy_Rocket_Fly_Spawner",
        "enemy_Sick_Air_Spawner"};
    for (int index = 0; index < kSpawnerCount; ++index) {
        fields.Field(kSpawnerFields[index], enemySpawners[index]);
    }
    HK_FIELDS(fields, minigamesEnemies, plane_id, planeObject, planePos, dunekind, partyMode, suricata_flagPrefab, boss,
              parentCandiesSpawners, safeZone_x);
}

void SpawnManager::OnStart()
{
    SetSpawnersData();
    SetMinigamesData();
    if (!Level().isChallengeModeEnable) {
        SetCandiesData();
        SpawnPlaneObject();
    }
    SpawnPartyVFX();
    isInternetConnectionDetectedAtStart = Net().IsReachable() && InternetClass::hasConnection();
}

void SpawnManager::OnFrame()
{
    if (Input::KeyPressed(kTestBounceKey)) {
        Hero().ExecuteEnemyAbility(kTestBounceHeight, 0, 0);
    }
}

DistanceSpawner& SpawnManager::SpawnerOf(TypeSpawner type) const
{
    return *enemySpawners.at(static_cast<std::size_t>(type));
}

void SpawnManager::SetSpawnersData()
{
    DataManager& tuning = Tuning();
    const NormalGroundLuck& ground = *tuning.normalGroundLuck;
    rateNormalGroundEnemy[0].UpdateRateValues(ground.gap_Min_X, ground.gap_Max_X);
    rateNormalGroundEnemy[1].UpdateRateValues(ground.rate_Phase_1_Min_X, ground.rate_Phase_1_Max_X);
    rateNormalGroundEnemy[2].UpdateRateValues(ground.rate_Phase_2_Min_X, ground.rate_Phase_2_Max_X);
    rateNormalGroundEnemy[3].UpdateRateValues(ground.rate_Phase_3_Min_X, ground.rate_Phase_3_Max_X);
    rateNormalGroundEnemy[4].UpdateRateValues(ground.rate_Phase_4_Min_X, ground.rate_Phase_4_Max_X);

    SpawnerOf(NormalGround).SetLuckData(&ground);
    SpawnerOf(NormalAir).SetLuckData(tuning.normalAirLuck.get());
    SpawnerOf(Bomb).SetLuckData(tuning.bombLuck.get());
    SpawnerOf(Sharpteeth).SetLuckData(tuning.sharpTeethLuck.get());
    SpawnerOf(Money).SetLuckData(tuning.moneyLuck.get());
    SpawnerOf(Rocket).SetLuckData(tuning.rocketGroundLuck.get());
    SpawnerOf(SharpTeethSilver).SetLuckData(tuning.sharpTeethSilverLuck.get());
    SpawnerOf(SharpTeethKing).SetLuckData(tuning.sharpTeethKingLuck.get());
    SpawnerOf(RocketFly).SetLuckData(tuning.rocketAirLuck.get());
    SpawnerOf(SickAir).SetLuckData(tuning.sickAirLuck.get());
    tuning.CleanLuckEnemiesData();
}

void SpawnManager::SetMinigamesData()
{
    const DataManager& tuning = Tuning();
    const std::array heights{tuning.spiderLuck, tuning.spaceshipLuck, tuning.wingsuitLuck, tuning.jetpackLuck};
    for (std::size_t index = 0; index < std::min(heights.size(), minigamesEnemies.size()); ++index) {
        minigamesEnemies[index].position_Min_Y = heights[index].position_Min_Y;
        minigamesEnemies[index].position_Max_Y = heights[index].position_Max_Y;
    }
}

void SpawnManager::SetCandiesData()
{
    const DataManager& tuning = Tuning();
    if (!tuning.isTournamentEventActive) {
        return;
    }
    const Node& group = parentCandiesSpawners.Instantiate();
    for (const CandyEventData* tier : {&tuning.candiesLowTier, &tuning.candiesMidTier, &tuning.candiesHighTier}) {
        auto& spawner = group.Child(static_cast<int>(candySpawners.size())).Get<DistanceSpawner>();
        spawner.SetLuckData(tier);
        candySpawners.emplace_back(spawner);
    }
}

void SpawnManager::SpawnPlaneObject() const
{
    if (DataBase::isUnlockSpecial(plane_id)) {
        planeObject.Instantiate(Vec3(planePos, 0));
    }
}

float SpawnManager::CalculateRealDistance(float distancePercentage)
{
    return Level().currentWorldInitialDistance + Level().currentWorldTotalDistance * distancePercentage;
}

float SpawnManager::CalculateRealDistance(float minDistancePercentage, float maxDistancePercentage)
{
    return CalculateRealDistance(Rng().Float(minDistancePercentage, maxDistancePercentage));
}

float SpawnManager::DistanceAhead(float min, float max)
{
    return Level().GetCharacterDistance() + Rng().Float(min, max);
}

Routine SpawnManager::ReachDistance(float distance)
{
    while (Level().GetCharacterDistance() < distance) {
        co_await Seconds(kPollInterval);
    }
}

void SpawnManager::StartSpawning(bool /*includeAirEnemies*/, bool settingUpFirstDistances)
{
    isSpawnersStopped = false;
    StartRoutine(StartSpawningCoroutine(settingUpFirstDistances));
}

Routine SpawnManager::StartSpawningCoroutine(bool settingUpFirstDistances)
{
    const LevelManager& level = Level();
    const DataManager& tuning = Tuning();
    if (settingUpFirstDistances) {
        PlanPhases(isPartyModeActive);
        minigameEnemyDistance = level.currentWorldInitialDistance + Rng().Float(tuning.minigamesFirstEnemyDistance_Min,
                                                                                tuning.minigamesFirstEnemyDistance_Max);
        CalculateFirstDunekindDistance();
        CalculateFirstPartyModeOptionDistance();
    }

    // A fresh world starts its ground enemies in mid-screen, so that the hero has something to land on.
    const bool isDeepInEndless = level.isInfiniteLevel && tuning.counterFakeLevels >= kRefilledEndlessStretches;
    if (settingUpFirstDistances && !level.IsFlightTutorialRunning() && !isDeepInEndless) {
        MoveNormalGroundSpawner(0);
    } else {
        SpawnerOf(NormalGround).Spawning = true;
    }
    ArmSpawners();
    SpawnMinigameEnemy();
    SpawnDunekind();
    CheckDistancePartyModeOption();

    for (const RateEnemy& phase : rateNormalGroundEnemy) {
        co_await ChangeSpawnerRate(SpawnerOf(NormalGround), phase);
        co_await NextFrame();
    }
}

void SpawnManager::PlanPhases(bool forParty)
{
    const float kept = forParty ? 1 - Tuning().luckDataIncrementPercentage : 1;
    for (int index = 0; index < kPhaseCount; ++index) {
        rateNormalGroundEnemy[index].distance = CalculateRealDistance(kPhaseStarts[index] * kept);
    }
}

void SpawnManager::ArmSpawners()
{
    const LevelManager& level = Level();
    const int runs = DataBase::GetGamesSessionsFullyCompleted();
    for (const auto& [kind, finishedRuns, world] : kDebuts) {
        const bool sitsOut = (kind == Rocket || kind == RocketFly) && runs == kRunsBeforeRocketBreak;
        const bool fitsWorld =
            world == 0 || level.isChallengeModeEnable || (level.level >= world && !isPartyModeActive);
        if (runs >= finishedRuns && fitsWorld && !sitsOut) {
            StartRoutine(EnableSpawningEnemy(SpawnerOf(kind)));
        }
    }
    for (const auto& spawner : candySpawners) {
        StartRoutine(EnableSpawningEnemy(spawner));
    }
}

Routine SpawnManager::EnableSpawningEnemy(Ref<DistanceSpawner> enemySpawning)
{
    const float target =
        CalculateRealDistance(enemySpawning->firstEnemyDistance_Min, enemySpawning->firstEnemyDistance_Max);
    while (!enemySpawning->Spawning && Level().GetCharacterDistance() < target) {
        co_await Seconds(kPollInterval);
    }
    enemySpawning->Spawning = true;
}

Routine SpawnManager::ChangeSpawnerRate(Ref<DistanceSpawner> spawner, RateEnemy phase)
{
    co_await ReachDistance(phase.distance);
    spawner->MinimumGap.x = phase.rate_Min;
    spawner->MaximumGap.x = phase.rate_Max;
}

void SpawnManager::StartSpawningEnemiesTutorial()
{
    SpawnerOf(NormalGround).MinimumGap.x = 0;
    SpawnerOf(NormalGround).MaximumGap.x = 0;
    MoveNormalGroundSpawner(0);
}

/// The spawner stays there for one frame, which is enough for it to place its first enemy.
void SpawnManager::MoveNormalGroundSpawner(float xPosition)
{
    DistanceSpawner& spawner = SpawnerOf(NormalGround);
    const float homeX = spawner.GetNode().Position().x;
    tween::MoveX(spawner.GetNode(), xPosition, kSpawnerHopDuration).OnComplete(&spawner, [&spawner, homeX] {
        spawner.Spawning = true;
        tween::MoveX(spawner.GetNode(), homeX, kSpawnerHopDuration);
    });
}

void SpawnManager::StopSpawning()
{
    StopAllRoutines();
    for (const auto& spawner : enemySpawners) {
        spawner->Spawning = false;
    }
    for (const auto& spawner : candySpawners) {
        spawner->Spawning = false;
    }
    isSpawnersStopped = true;
}

void SpawnManager::StopSpawning(const std::vector<TypeSpawner>& _typeSpawner)
{
    for (int index = 0; index < kSpawnerCount; ++index) {
        bool& spawning = enemySpawners[index]->Spawning;
        wasSpawning[index] = spawning;
        spawning = spawning && std::ranges::count(_typeSpawner, static_cast<TypeSpawner>(index)) == 0;
    }
    StopAllRoutines();
}

void SpawnManager::ResetLastConfig()
{
    if (isSpawnersStopped) {
        return;
    }
    // The start or the end of a party may have armed the spawners since the partial stop.
    StopAllRoutines();
    for (int index = 0; index < kSpawnerCount; ++index) {
        enemySpawners[index]->Spawning = wasSpawning[index];
    }
    StartSpawning(true, /*settingUpFirstDistances=*/false);
}

void SpawnManager::RestartSpawning()
{
    if (!isSpawnersStopped) {
        StopSpawning();
        StartSpawning(true, /*settingUpFirstDistances=*/false);
    }
}

void SpawnManager::InvertSpawnersPosition()
{
    Node& node = GetNode();
    node.SetAngles({node.Angles().x, 180, node.Angles().z});
    node.Translate({kInvertedShift, 0, 0});
    for (const auto& spawner : enemySpawners) {
        spawner->SetTheLastSpawnedObjectInCenterOfTheSpawner();
    }
}

void SpawnManager::ChangeNormalGroundEnemyColor()
{
    const std::string skin = GetNewNormalGroundEnemyAnimator(Level().level);
    for (const auto& copy : SpawnerOf(NormalGround).GetNode().Get<SimpleObjectPooler>().Copies()) {
        if (copy) {
            copy->Get<NormalGroundEnemy>().OverrideAnimator(skin);
        }
    }
}

std::string SpawnManager::GetNewNormalGroundEnemyAnimator(int currentLevel)
{
    // The final stage has the last world's look.
    return fmt::format("World{}", Clamp(currentLevel, 1, DataManager::kWorldCount));
}

NormalGroundEnemy* SpawnManager::GetNormalGroundEnemy()
{
    DistanceSpawner& spawner = SpawnerOf(NormalGround);
    const Vec3 home = spawner.GetNode().Position();
    const Node* enemy = spawner.Spawn({Hero().GetNode().Position().x, home.y, home.z + kTutorialEnemyDepth}, true);
    return enemy != nullptr ? enemy->TryGet<NormalGroundEnemy>() : nullptr;
}

void SpawnManager::ActivateBoss(float _delay)
{
    boss->GetNode().SetActive(true);
    boss->Move(_delay);
}

void SpawnManager::CreateSuricataFlag()
{
    suricataFlag = suricata_flagPrefab.Instantiate(Vec3(safeZone_x, kRecordFlagY, 0)).Get<SuricataFlag>();
}

} // namespace hk
