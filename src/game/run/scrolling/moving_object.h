#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "game/run/scrolling/bounds_source.h"

namespace hk {

class SpriteRenderer;

/// The hero never moves sideways: the world scrolls past him. This moves one object of it, at its own share of the
/// level's speed, and takes it away once it has left the level's recycle box.
///
/// Activation resets the speed and the direction, so it comes first among its node's components.
class MovingObject : public Component {
public:
    /// In tenths of the base speed.
    float speed = 0;
    bool useRandomSpeed = false;
    float minSpeed = 0;
    float maxSpeed = 0;
    bool useClampLevelSpeed = false;
    float minClampLevelSpeed = 0;
    float maxClampLevelSpeed = 0;
    float acceleration = 0;
    /// Not normalised: its length scales the movement.
    Vec3 direction{-1, 0, 0};
    bool directionCanBeChangedBySpawner = true;
    bool useLevelSpeed = true;
    BoundsSource boundsBasedOn = BoundsSource::Collider2D;
    /// Whether leaving the box returns the object to its pool, rather than destroying it.
    bool recycle = true;
    float destroyDistanceBehindBounds = 5;
    /// Of the bounds, as measured at activation.
    Vec3 Size{};

    virtual void Move();
    /// The base speed of a mover that does not follow the level's.
    virtual float GetOverriddenBaseSpeed() const;
    virtual void SetDirection(Vec3 newDirection);
    virtual void Pool();
    virtual Bounds GetBounds();
    /// Pools or destroys the object if it has left the recycle box.
    void Recycle();
    /// Turns the object round at game over, once in an activation. A racquet revive turns it back.
    void MoveObjectOutScene(Vec3 newDirection);
    /// While the run is over, sends the object out to the right.
    void LeaveAtGameOver();
    void SetSpeed(float newSpeed) { speed = newSpeed; }
    /// Keeps the base speed within the level's range for scrolling.
    void ClampToLevelSpeedRange();

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

protected:
    float GetBaseSpeed() const;

    /// The displacement of the last step.
    Vec3 movement{};
    float initialSpeed = 0;
    Vec3 initialDirection{};

private:
    void ResetDirection();

    Ref<Collider> myCollider2D;
    Ref<SpriteRenderer> mySpriteRenderer;
    bool isMovingOutSceneOnGameOver = false;
};

} // namespace hk
