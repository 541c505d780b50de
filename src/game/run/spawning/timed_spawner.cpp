/*
 * Keeps a chain of delayed calls going: `TimeSpawn` tries one spawn and books the next with a
 * newly drawn wait, whether or not anything was placed.
 */
#include "game/run/spawning/timed_spawner.h"

#include "engine/prelude.h"

namespace hk {
namespace {

constexpr float kFirstBossSpawnDelay = 1;

} // namespace

HK_COMPONENT(TimedSpawner);

void TimedSpawner::Describe(Fields& fields)
{
    Spawner::Describe(fields);
    HK_FIELDS(fields, MinSpawnTime, MaxSpawnTime, MinPosition, MaxPosition, isBossSpawner);
}

void TimedSpawner::OnStart()
{
    // Without this, an initial delay above one second would refuse the boss spawner's first
    // attempt.
    if (isBossSpawner) {
        InitialDelay = 0;
    }
    Schedule(isBossSpawner ? kFirstBossSpawnDelay : MinSpawnTime);
}

void TimedSpawner::TimeSpawn()
{
    Spawn(GetNode().Position() + DrawBetween(MinPosition, MaxPosition), true);
    Schedule(Rng().Float(MinSpawnTime, MaxSpawnTime));
}

void TimedSpawner::Schedule(float seconds)
{
    CallLater("TimeSpawn", seconds, [this] { TimeSpawn(); });
}

} // namespace hk
