// The minigame pickups and the gift meerkat: one of each in the world at a time.
#include "engine/prelude.h"
#include "game/data/data_manager.h"
#include "game/data/database.h"
#include "game/run/camera_control.h"
#include "game/run/game_control.h"
#include "game/run/level_manager.h"
#include "game/run/spawning/spawn_manager.h"

namespace hk {

Node& SpawnManager::InstantiateObject(const Template& obj, float min_Y, float max_Y) const
{
    return obj.Instantiate(Vec3(safeZone_x, GameCamera().bottomLeftBounds.y + Rng().Float(min_Y, max_Y), 0));
}

Routine SpawnManager::PlanAfter(Ref<Node> object, float* nextDistance, float min, float max)
{
    co_await Until([object] { return !object; });
    *nextDistance = DistanceAhead(min, max);
}

Routine SpawnManager::CatchUp(Ref<Node> object, float* nextDistance, float min, float max)
{
    const float distance = Level().GetCharacterDistance();
    if (distance <= *nextDistance) {
        co_return;
    }
    if (object) {
        co_await PlanAfter(object, nextDistance, min, max);
    } else {
        *nextDistance = distance + kCatchUpDistance;
    }
}

void SpawnManager::SpawnMinigameEnemy()
{
    if (isPartyModeActive || Level().isChallengeModeEnable) {
        return;
    }
    if (!indexMinigamesEnemiesUnlocked) {
        indexMinigamesEnemiesUnlocked.emplace();
        for (int index = 0; index < std::ssize(minigamesEnemies); ++index) {
            if (DataBase::isUnlockSpecial(minigamesEnemies[index].id)) {
                indexMinigamesEnemiesUnlocked->push_back(index);
            }
        }
    }
    if (!indexMinigamesEnemiesUnlocked->empty()) {
        StartRoutine(SpawnEnemyCoroutine());
    }
}

Routine SpawnManager::SpawnEnemyCoroutine()
{
    const std::vector<int>& unlocked = *indexMinigamesEnemiesUnlocked;
    const float minGap = Tuning().minigamesEnemyDistance_Min;
    const float maxGap = Tuning().minigamesEnemyDistance_Max;
    co_await CatchUp(currentMinigameEnemyInScene, &minigameEnemyDistance, minGap, maxGap);
    while (true) {
        co_await ReachDistance(minigameEnemyDistance);
        const MinigameEnemy& pickup = minigamesEnemies[unlocked[Rng().Int(0, static_cast<int>(unlocked.size()))]];
        currentMinigameEnemyInScene = InstantiateObject(pickup.enemy, pickup.position_Min_Y, pickup.position_Max_Y);
        co_await PlanAfter(currentMinigameEnemyInScene, &minigameEnemyDistance, minGap, maxGap);
    }
}

bool SpawnManager::AreGiftsAllowed()
{
    return DataBase::IsTutorialDone(DataBase::GetLastMandatoryTutorial()) && Game().allowDataCollection &&
           !Level().isChallengeModeEnable;
}

bool SpawnManager::IsEarlyWorld()
{
    return Level().level <= 2;
}

bool SpawnManager::DrawForEarlyWorld(float chanceInWorld1, float chanceInWorld2)
{
    return Rng().Float(0, 1) <= (Level().level == 2 ? chanceInWorld2 : chanceInWorld1);
}

void SpawnManager::CalculateFirstDunekindDistance()
{
    if (!AreGiftsAllowed() || Level().dunekindsHitCounter > 0) {
        return;
    }
    if (!IsEarlyWorld()) {
        dunekind.showInScene = true;
        dunekind.firstDistance =
            Level().currentWorldInitialDistance + Rng().Float(dunekind.realDistance_Min, dunekind.realDistance_Max);
        return;
    }
    // Until the player has caught his first, one always comes.
    dunekind.showInScene = !DataBase::IsTutorialDone(DataBase::Tutorials::Notif_Dunekind_Collected) ||
                           DrawForEarlyWorld(dunekind.probabilityLevel_1, dunekind.probabilityLevel_2);
    if (dunekind.showInScene) {
        dunekind.firstDistance =
            CalculateRealDistance(dunekind.percentageDistance_Min, dunekind.percentageDistance_Max);
    }
}

void SpawnManager::SpawnDunekind()
{
    if (dunekind.showInScene && Level().dunekindsHitCounter <= 0) {
        StartRoutine(SpawnDunekindCoroutine());
    }
}

Routine SpawnManager::SpawnDunekindCoroutine()
{
    Ref<Node>& meerkat = dunekind.currentObjectInScene;
    co_await CatchUp(meerkat, &dunekind.firstDistance, dunekind.realDistance_Min, dunekind.realDistance_Max);
    while (true) {
        co_await ReachDistance(dunekind.firstDistance);
        meerkat = InstantiateObject(dunekind.object_Prefab, dunekind.position_Min_Y, dunekind.position_Max_Y);
        if (IsEarlyWorld()) {
            dunekind.showInScene = false;
            co_return;
        }
        co_await PlanAfter(meerkat, &dunekind.firstDistance, dunekind.realDistance_Min, dunekind.realDistance_Max);
    }
}

} // namespace hk
