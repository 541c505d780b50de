#pragma once

#include "game/run/spawning/spawner.h"

namespace hk {

/// Spawns around itself at random intervals, for as long as it exists.
class TimedSpawner : public Spawner {
public:
    /// Spawns once and schedules the next time.
    virtual void TimeSpawn();

    void Describe(Fields& fields) override;
    void OnStart() override;

private:
    void Schedule(float seconds);

    float MinSpawnTime = 0.5F;
    float MaxSpawnTime = 2;
    Vec3 MinPosition{};
    Vec3 MaxPosition{};
    bool isBossSpawner = false;
};

} // namespace hk
