#pragma once

#include "game/run/spawning/spawner.h"

namespace hk {

class MovingObject;
struct BaseEnemyLuck;

/// Lays objects out one behind the other, edge to edge plus a gap, each as soon as the last has passed the spawner.
/// With `delay` on they come in groups, with a longer gap in between.
class DistanceSpawner : public Spawner {
public:
    /// What the y and z of a gap count from.
    enum class GapOrigins { Spawner, LastSpawnedObject };

    Vec3 MinimumGap{1};
    Vec3 MaximumGap{1};
    /// The fractions of a world between which the director switches this spawner on.
    float firstEnemyDistance_Min = 0;
    float firstEnemyDistance_Max = 0;

    virtual void CheckSpawn();
    virtual void DistanceSpawn(Vec3 spawnPosition);
    virtual Vec3 ClampedPosition(Vec3 vectorToClamp) const;
    virtual Vec3 ClampedPositionRelative(Vec3 vectorToClamp, Vec3 clampOrigin) const;

    /// Takes the spacing from a record of the tuning; null changes nothing.
    void SetLuckData(const BaseEnemyLuck* baseEnemyLuck);
    /// Tightens the spacing for party mode.
    void ModifyLuckValues();
    void SetTheLastSpawnedObjectInCenterOfTheSpawner();

    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    void DrawGroupLength();
    Vec3 NextGap();
    void PlaceBehindLastObject(MovingObject& mover);

    GapOrigins GapOrigin = GapOrigins::Spawner;
    bool delay = false;
    int minElementsBeforeDelay = 2;
    int maxElementsBeforeDelay = 3;
    float distanceDelayMinX = 10;
    float distanceDelayMaxX = 15;
    float MinimumYClamp = 0;
    float MaximumYClamp = 0;
    float MinimumZClamp = 0;
    float MaximumZClamp = 0;
    bool SpawnRotatedToDirection = true;

    Ref<Node> _lastSpawnedTransform;
    /// How far past the spawner the last object must be.
    float _nextSpawnDistance = 0;
    int elementsBeforeDelay = 3;
    int elementsCount = 0;
};

} // namespace hk
