/*
 * Turns a request to spawn into a placed object from the pool on the same node. The flag, the
 * run's status and the delay since creation are tested before the pool is asked, so a refused
 * request takes no copy. A copy that was taken gets its scale, position and angles, and is then
 * activated and returned.
 */
#include "game/run/spawning/spawner.h"

#include "engine/prelude.h"
#include "game/run/game_control.h"
#include "game/run/scrolling/moving_object.h"
#include "game/run/scrolling/object_pooler.h"

#include <stdexcept>

namespace hk {

HK_COMPONENT(Spawner);

void Spawner::Describe(Fields& fields)
{
    HK_FIELDS(fields, MinimumSize, MaximumSize, PreserveRatio, MinimumRotation, MaximumRotation, Spawning,
              OnlySpawnWhileGameInProgress, InitialDelay);
}

void Spawner::OnCreate()
{
    _objectPooler = GetNode().TryGet<ObjectPooler>();
    _startTime = Time::Now();
}

ObjectPooler& Spawner::GetObjectPooler() const
{
    return *_objectPooler;
}

Node* Spawner::Spawn(Vec3 spawnPosition, bool /*triggerObjectActivation*/)
{
    if (!Spawning || IsHeldByStatus() || Time::Now() - _startTime < InitialDelay) {
        return nullptr;
    }
    Node* object = _objectPooler->TakeFreeCopy();
    if (object == nullptr) {
        return nullptr;
    }
    if (object->TryGet<MovingObject>() == nullptr) {
        throw std::logic_error(GetNode().name +
                               " is trying to spawn objects that don't have a MovingObject component.");
    }
    // With the ratio kept, one draw from the x range fills all three axes: a range of 1 to 2 may
    // give 1.4 on each.
    object->SetLocalScale(PreserveRatio ? Vec3(Rng().Float(MinimumSize.x, MaximumSize.x))
                                        : DrawBetween(MinimumSize, MaximumSize));
    object->SetPosition(spawnPosition);
    object->SetAngles(DrawBetween(MinimumRotation, MaximumRotation));
    // Activated last, so that whatever reacts to it finds the object already placed.
    object->SetActive(true);
    return object;
}

Vec3 Spawner::DrawBetween(Vec3 min, Vec3 max)
{
    return {Rng().Float(min.x, max.x), Rng().Float(min.y, max.y), Rng().Float(min.z, max.z)};
}

bool Spawner::IsHeldByStatus() const
{
    return OnlySpawnWhileGameInProgress && Game().Status() != GameControl::GameStatus::GameInProgress;
}

} // namespace hk
