/*
 * While the switch is on, each physics step turns the level's speed into a fraction and sets the
 * flakes' lifetime, rate and sideways velocity from it. While it is off, the emitter is left
 * untouched.
 */
#include "game/run/scenery/snow_behaviour.h"

#include "engine/prelude.h"
#include "engine/render/particle_system.h"
#include "game/run/level_manager.h"

namespace hk {

HK_COMPONENT(SnowBehaviour);

void SnowBehaviour::Describe(Fields& fields)
{
    HK_FIELDS(fields, _MinLevelSpeed, _MaxLevelSpeed, _MinParticleEmission, _MaxParticleEmission, _MinParticleLifetime,
              _MaxParticleLifetime, _MinParticleSpeed, _MaxParticleSpeed);
    HK_ACTIONS(fields, EnableSnowControlledByPlayer);
}

void SnowBehaviour::OnCreate()
{
    _ParticleSystem = GetNode().Get<ParticleSystem>();
}

void SnowBehaviour::OnPhysicsStep()
{
    if (!snowIsControlledByPlayer) {
        return;
    }
    // With the default limits a level speed of 52.5 gives 0.5, hence a lifetime of 5, a rate of 14
    // and a velocity of -5.05.
    const float pace = InverseLerp(_MinLevelSpeed, _MaxLevelSpeed, Level().currentSpeed);
    ParticleEmitter& flakes = _ParticleSystem->main;
    flakes.lifetime = Lerp(_MinParticleLifetime, _MaxParticleLifetime, pace);
    flakes.rate = Lerp(_MinParticleEmission, _MaxParticleEmission, pace);
    flakes.velocity.x = Lerp(_MinParticleSpeed, _MaxParticleSpeed, pace);
}

} // namespace hk
