/*
 * Spawns moving objects in a chain, each placed a drawn gap behind the one before. Every frame
 * CheckSpawn compares the last object's position with the spawner's; DistanceSpawn then creates
 * and aims the next, and PlaceBehindLastObject spaces it edge to edge. _lastSpawnedTransform ties
 * these together: while it is empty, the next object starts a new chain at the spawner.
 * SetLuckData loads the distances, and ModifyLuckValues tightens them.
 */
#include "game/run/spawning/distance_spawner.h"

#include "engine/prelude.h"
#include "game/data/data_manager.h"
#include "game/run/game.h"
#include "game/run/scrolling/moving_object.h"

namespace hk {
namespace {

/// Just off screen to the left: with the last object there, the next comes at once.
constexpr float kPassedX = -15;

} // namespace

HK_COMPONENT(DistanceSpawner);

void DistanceSpawner::Describe(Fields& fields)
{
    Spawner::Describe(fields);
    HK_FIELDS(fields, GapOrigin, MinimumGap, MaximumGap, MinimumYClamp, MaximumYClamp, MinimumZClamp, MaximumZClamp,
              SpawnRotatedToDirection);
    HK_FIELDS(fields, delay, minElementsBeforeDelay, maxElementsBeforeDelay, distanceDelayMinX, distanceDelayMaxX,
              firstEnemyDistance_Min, firstEnemyDistance_Max);
}

void DistanceSpawner::OnStart()
{
    DrawGroupLength();
    elementsCount = 0;
}

void DistanceSpawner::OnFrame()
{
    CheckSpawn();
}

void DistanceSpawner::OnDisable()
{
    // After being enabled again, the spawner starts a new chain instead of measuring from an old
    // object.
    _lastSpawnedTransform = nullptr;
}

void DistanceSpawner::CheckSpawn()
{
    const Node& node = GetNode();
    if (IsHeldByStatus()) {
        _lastSpawnedTransform = nullptr;
    } else if (!_lastSpawnedTransform || !_lastSpawnedTransform->IsActive()) {
        // An inactive predecessor counts as gone, since a pooled object may already have left the
        // scene. The new one stands one drawn gap from the spawner itself.
        DistanceSpawn(node.Position() + node.TransformDirection(ClampedPosition(DrawBetween(MinimumGap, MaximumGap))));
    } else if (node.InverseTransformPoint(_lastSpawnedTransform->Position()).x < -_nextSpawnDistance) {
        // Reached once the last object's trailing edge has cleared the spawner: with a width of 4,
        // when its centre is beyond -2 on the spawner's x axis. PlaceBehindLastObject replaces the
        // position given here.
        DistanceSpawn(node.Position());
    }
}

void DistanceSpawner::DistanceSpawn(Vec3 spawnPosition)
{
    Node* object = Spawn(spawnPosition, false);
    if (object == nullptr) {
        // With the chain forgotten, the next frame that is not held tries again with a fresh gap.
        _lastSpawnedTransform = nullptr;
        return;
    }
    auto& mover = object->Get<MovingObject>();
    if (SpawnRotatedToDirection) {
        object->Rotate(GetNode().Angles());
    }
    // Has to follow the activation, which resets the direction, and precede Move, which uses it. A
    // mover that forbids changes by its spawner keeps its own.
    mover.SetDirection(-GetNode().Right());
    if (_lastSpawnedTransform) {
        PlaceBehindLastObject(mover);
        // The last object has moved in this frame or is about to, and one that was only just activated will not.
        mover.Move();
    }
    _nextSpawnDistance = mover.Size.x / 2;
    _lastSpawnedTransform = object;
    ++elementsCount;
}

void DistanceSpawner::PlaceBehindLastObject(MovingObject& mover)
{
    const Node& node = GetNode();
    const Node& last = *_lastSpawnedTransform;
    Node& object = mover.GetNode();

    object.SetPosition(node.Position());
    // The centre at which the two objects just touch. With the last at -3 and widths of 4 and 2,
    // that is -3 + 3 = 0.
    const float touching =
        node.InverseTransformPoint(last.Position()).x + (last.Get<MovingObject>().Size.x + mover.Size.x) / 2;
    object.Translate(node.Right() * touching);

    const Vec3 gap = NextGap();
    if (GapOrigin == GapOrigins::Spawner) {
        // Here y and z of the gap count from the spawner; in the other mode they count from the
        // last object, so heights can wander from one to the next.
        object.Translate(node.TransformDirection(ClampedPosition(gap)));
        return;
    }
    const Vec3 lastOffset = object.InverseTransformPoint(last.Position());
    object.Translate(object.TransformDirection(gap + Vec3(0, lastOffset.y, lastOffset.z)));
    object.SetPosition(node.TransformDirection(ClampedPositionRelative(object.Position(), node.Position())));
}

Vec3 DistanceSpawner::NextGap()
{
    Vec3 gap = DrawBetween(MinimumGap, MaximumGap);
    // With a group length of 3, the gap after the third object is the long one. The count restarts
    // at 0, and DistanceSpawn then counts the object being placed as the first of the new group.
    if (delay && elementsCount >= elementsBeforeDelay) {
        gap.x = Rng().Float(distanceDelayMinX, distanceDelayMaxX);
        DrawGroupLength();
        elementsCount = 0;
    }
    return gap;
}

void DistanceSpawner::DrawGroupLength()
{
    // The added one lets the maximum itself be drawn, and saturating keeps the sum from
    // overflowing at the largest int.
    elementsBeforeDelay = Rng().Int(minElementsBeforeDelay, SaturatingAdd(maxElementsBeforeDelay, 1));
}

Vec3 DistanceSpawner::ClampedPosition(Vec3 vectorToClamp) const
{
    return DistanceSpawner::ClampedPositionRelative(vectorToClamp, {});
}

Vec3 DistanceSpawner::ClampedPositionRelative(Vec3 vectorToClamp, Vec3 clampOrigin) const
{
    // The limits are offsets from the origin: -2 and 3 around a y of 10 allow 8 to 13. The x value
    // is never limited.
    return {vectorToClamp.x, Clamp(vectorToClamp.y, clampOrigin.y + MinimumYClamp, clampOrigin.y + MaximumYClamp),
            Clamp(vectorToClamp.z, clampOrigin.z + MinimumZClamp, clampOrigin.z + MaximumZClamp)};
}

void DistanceSpawner::SetLuckData(const BaseEnemyLuck* baseEnemyLuck)
{
    if (baseEnemyLuck == nullptr) {
        return;
    }
    const BaseEnemyLuck& luck = *baseEnemyLuck;
    firstEnemyDistance_Min = luck.firstEnemyDistance_Min;
    firstEnemyDistance_Max = luck.firstEnemyDistance_Max;
    MinimumGap.x = luck.gap_Min_X;
    MaximumGap.x = luck.gap_Max_X;
    // Other kinds of luck leave the vertical gap as it was.
    if (const auto* air = dynamic_cast<const AirEnemyLuck*>(&luck)) {
        MinimumGap.y = air->gap_Min_Y;
        MaximumGap.y = air->gap_Max_Y;
    }
    // A maximum of 0 switches the long gaps off, and the old group limits then go unread by
    // NextGap.
    delay = luck.delay_Enemies_Max > 0;
    if (delay) {
        minElementsBeforeDelay = ToInt(luck.delay_Enemies_Min);
        maxElementsBeforeDelay = ToInt(luck.delay_Enemies_Max);
        distanceDelayMinX = luck.delay_Distance_Min_x;
        distanceDelayMaxX = luck.delay_Distance_Max_x;
        DrawGroupLength();
    }
}

void DistanceSpawner::ModifyLuckValues()
{
    const DataManager& tuning = Tuning();
    // A percentage of 0.1 keeps 0.9, so a gap of 20 becomes 18. Repeated calls compound, and the
    // next gives 16.2.
    const float kept = 1 - tuning.luckDataIncrementPercentage;
    firstEnemyDistance_Min = 0;
    firstEnemyDistance_Max = 0;
    MinimumGap.x *= kept;
    MaximumGap.x *= kept;
    if (_lastSpawnedTransform) {
        _lastSpawnedTransform->SetX(kPassedX);
    }
    if (delay) {
        // Groups grow longer while the pauses between them shrink. The group under way keeps its
        // length, as nothing is drawn again here.
        minElementsBeforeDelay += tuning.luckDataIncrementDelay_Enemies_Min;
        maxElementsBeforeDelay += tuning.luckDataIncrementDelay_Enemies_Max;
        distanceDelayMinX *= kept;
        distanceDelayMaxX *= kept;
    }
}

void DistanceSpawner::SetTheLastSpawnedObjectInCenterOfTheSpawner()
{
    if (_lastSpawnedTransform) {
        // On an unrotated spawner, the next object then waits until this one has moved half its
        // width.
        _lastSpawnedTransform->SetX(GetNode().Position().x);
    }
}

} // namespace hk
