/*
 * Holds an effect still until its delay has passed, then lets MovingObject move and recycle it
 * each frame. The base speed is the level's particle speed, which applies because OnCreate turns
 * off useLevelSpeed.
 */
#include "game/run/scrolling/particle_movement.h"

#include "engine/prelude.h"
#include "game/run/game.h"
#include "game/run/game_control.h"
#include "game/run/level_manager.h"

namespace hk {

HK_COMPONENT(ParticleMovement);

void ParticleMovement::Describe(Fields& fields)
{
    MovingObject::Describe(fields);
    HK_FIELDS(fields, timeEnableMovement);
}

void ParticleMovement::OnCreate()
{
    MovingObject::OnCreate();
    // Both settings override whatever the fields held. Undefined bounds are a point, so the effect
    // needs neither collider nor sprite.
    useLevelSpeed = false;
    boundsBasedOn = BoundsSource::Undefined;
}

void ParticleMovement::OnFrame()
{
    // The menu shows some of the same effects, and nothing scrolls there.
    if (!GameControl::instance || !Game().levelManager || Game().Status() == GameControl::GameStatus::GameOver) {
        return;
    }
    timer += Time::Delta();
    if (timer >= timeEnableMovement) {
        // Rewritten on every moving frame, so a direction set from outside does not last. During
        // acrobatics the length of (-1, 1, 0) makes the drift about 1.41 times as fast.
        direction = {-1, Level().isCharacterOnAcrobatics ? 1 : 0, 0};
        MovingObject::OnFrame();
    }
}

float ParticleMovement::GetOverriddenBaseSpeed() const
{
    return Level().currentParticlesSpeed;
}

void ParticleMovement::MoveParticleWithPortalSpeed()
{
    speed = Level().GetForegroundEnvironmetLayerSpeed();
    timeEnableMovement = 0;
    acceleration = 0;
}

} // namespace hk
