#pragma once

#include "game/data/spawn_settings.h"
#include "game/run/enemies/rate_enemy.h"
#include "game/run/game.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace hk {

class BossController;
class DistanceSpawner;
class NormalGroundEnemy;
class ParticleSystem;
class SpriteDarkScreen;
class SuricataFlag;
class TextMesh;

/// The director of what comes at the hero. It switches each enemy spawner on as a world goes by and thins the ground
/// enemies out in phases; it also times the minigame pickups, the gift meerkat and party mode.
///
/// All of its waiting is done in routines, so a stop ends everything at once and the arming routine starts it again.
class SpawnManager : public Component {
public:
    enum class TypeSpawner {
        NormalGround,
        NormalAir,
        Bomb,
        Sharpteeth,
        Money,
        Rocket,
        SharpTeethSilver,
        SharpTeethKing,
        RocketFly,
        SickAir
    };

    Ref<BossController> boss;
    Template suricata_flagPrefab;
    /// The record flag, once it has come.
    Ref<SuricataFlag> suricataFlag;
    /// The x, off screen, at which pickups and the record flag appear.
    float safeZone_x = 22;
    PartyObjectSettings partyMode;
    bool isPartyModeActive = false;

    void StartSpawning(bool includeAirEnemies, bool settingUpFirstDistances);
    /// Air enemies are armed with all the others.
    void StartSpawningAirEnemies() {}
    /// An unbroken row of ground enemies.
    void StartSpawningEnemiesTutorial();
    void StopSpawning();
    /// Stops only these kinds, until `ResetLastConfig`.
    void StopSpawning(const std::vector<TypeSpawner>& _typeSpawner);
    void ResetLastConfig();
    /// Turns the spawners round, for when the world scrolls backwards after the hero's death.
    void InvertSpawnersPosition();
    DistanceSpawner& SpawnerOf(TypeSpawner type) const;

    void ChangeNormalGroundEnemyColor();
    /// The name of the ground enemy's skin in that world.
    static std::string GetNewNormalGroundEnemyAnimator(int currentLevel);
    /// Places one at the hero's x. Null when the spawner gives none.
    NormalGroundEnemy* GetNormalGroundEnemy();
    void ActivateBoss(float _delay);
    void CreateSuricataFlag();

    void ShowPartyModeOption();
    void CancelPartyModeOption();
    void StartPartyMode();
    void StopPartyMode();
    /// Ends the offer, or the party that came of it.
    void CancelPartyMode();
    /// Shows 3, 2, 1 over that many seconds.
    void SpawnCountdown(float duration);

    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    static constexpr int kSpawnerCount = 10;
    static constexpr int kPhaseCount = 5;
    /// Scaled seconds between two looks at the run's distance.
    static constexpr float kPollInterval = 0.1F;
    /// How soon something comes whose distance has gone by during a stop.
    static constexpr float kCatchUpDistance = 20;

    static float CalculateRealDistance(float distancePercentage);
    static float CalculateRealDistance(float minDistancePercentage, float maxDistancePercentage);
    /// A drawn way ahead of the hero.
    static float DistanceAhead(float min, float max);
    static Routine ReachDistance(float distance);

    void SetSpawnersData();
    void SetMinigamesData();
    void SetCandiesData();
    void SpawnPlaneObject() const;

    Routine StartSpawningCoroutine(bool settingUpFirstDistances);
    void PlanPhases(bool forParty);
    void ArmSpawners();
    static Routine EnableSpawningEnemy(Ref<DistanceSpawner> enemySpawning);
    static Routine ChangeSpawnerRate(Ref<DistanceSpawner> spawner, RateEnemy phase);
    void MoveNormalGroundSpawner(float xPosition);
    void RestartSpawning();

    /// The heights count from the bottom of the level.
    Node& InstantiateObject(const Template& obj, float min_Y, float max_Y) const;
    /// Waits until the object is gone, and plans the next one that far ahead.
    static Routine PlanAfter(Ref<Node> object, float* nextDistance, float min, float max);
    /// Plans anew a distance that has gone by during a stop.
    static Routine CatchUp(Ref<Node> object, float* nextDistance, float min, float max);
    void SpawnMinigameEnemy();
    Routine SpawnEnemyCoroutine();
    /// Whether meerkats and party offers may come at all.
    static bool AreGiftsAllowed();
    /// Worlds 1 and 2 have at most one of each, by chance; the later ones have them at intervals.
    static bool IsEarlyWorld();
    static bool DrawForEarlyWorld(float chanceInWorld1, float chanceInWorld2);
    void CalculateFirstDunekindDistance();
    void SpawnDunekind();
    Routine SpawnDunekindCoroutine();

    void CalculateFirstPartyModeOptionDistance();
    void CheckDistancePartyModeOption();
    Routine CheckDistancePartyModeOptionCoroutine();
    bool IsPartyOfferDue() const;
    void SpawnPartyVFX();
    void EndPartyMusic();
    Routine StartCountdown(float duration);

    /// In the order of `TypeSpawner`.
    std::array<Ref<DistanceSpawner>, kSpawnerCount> enemySpawners;
    /// Their switches at the last partial stop.
    std::array<bool, kSpawnerCount> wasSpawning{};
    /// The gaps between ground enemies, each pair from its run distance on.
    std::array<RateEnemy, kPhaseCount> rateNormalGroundEnemy;
    bool isSpawnersStopped = false;

    Template parentCandiesSpawners;
    /// Low, middle and high; none outside a tournament.
    std::vector<Ref<DistanceSpawner>> candySpawners;

    /// Spider, spaceship, wingsuit, jetpack.
    std::vector<MinigameEnemy> minigamesEnemies;
    std::optional<std::vector<int>> indexMinigamesEnemiesUnlocked;
    float minigameEnemyDistance = 0;
    Ref<Node> currentMinigameEnemyInScene;
    ProfileNames::specials plane_id = ProfileNames::specials::airplane;
    Template planeObject;
    Vec2 planePos{0, 25};
    DunekindSettings dunekind;

    /// The offer, or the party that came of it, is on screen.
    bool isPartyModeOptionShown = false;
    float maxPartyModeMapDistance = 0;
    bool isInternetConnectionDetectedAtStart = false;
    bool isInternetConnectionLost = false;
    Ref<SpriteDarkScreen> partyDarkScreen;
    Ref<ParticleSystem> partyFlashes;
    bool canFadeOut = false;

    RoutineHandle countdownCoroutine;
    Ref<TextMesh> countdownText;
};

} // namespace hk
