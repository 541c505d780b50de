#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace hk {

class ObjectPooler;

/// Puts objects from the pool on its own node into the world, at a random scale and angle. Their `MovingObject` takes
/// them from there.
class Spawner : public Component {
public:
    bool Spawning = true;

    /// The placed object, or null while spawning is held back or the pool is empty. It is active whatever the flag
    /// says.
    virtual Node* Spawn(Vec3 spawnPosition, bool triggerObjectActivation);
    ObjectPooler& GetObjectPooler() const;

    void Describe(Fields& fields) override;
    void OnCreate() override;

protected:
    /// Draws x, then y, then z.
    static Vec3 DrawBetween(Vec3 min, Vec3 max);
    bool IsHeldByStatus() const;

    /// Scaled seconds from the spawner's creation.
    float InitialDelay = 0;

private:
    Vec3 MinimumSize{1};
    Vec3 MaximumSize{1};
    bool PreserveRatio = false;
    Vec3 MinimumRotation{};
    Vec3 MaximumRotation{};
    bool OnlySpawnWhileGameInProgress = true;

    Ref<ObjectPooler> _objectPooler;
    float _startTime = 0;
};

} // namespace hk
