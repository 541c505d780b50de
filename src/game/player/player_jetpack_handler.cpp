/*
 * Passes play and stop commands to two lists of particle effects, one for single bursts and one
 * for the loop, and stops both when disabled.
 */
#include "game/player/player_jetpack_handler.h"

#include "engine/prelude.h"
#include "engine/render/particle_system.h"

namespace hk {
namespace {

void Tell(const std::vector<Ref<ParticleSystem>>& effects, void (ParticleSystem::*command)())
{
    // Empty references are skipped, so a slot may be left unset.
    for (const Ref<ParticleSystem>& effect : effects) {
        if (effect) {
            ((*effect).*command)();
        }
    }
}

} // namespace

HK_COMPONENT(PlayerJetpackHandler);

void PlayerJetpackHandler::Describe(Fields& fields)
{
    HK_FIELDS(fields, _FireParticles, _FireLoopParticles);
}

void PlayerJetpackHandler::OnDisable()
{
    StopFire();
    StopFireLoop();
}

void PlayerJetpackHandler::PlaySingleFire()
{
    // Clearing first lets a burst start afresh while the last one is still visible.
    Tell(_FireParticles, &ParticleSystem::Clear);
    Tell(_FireParticles, &ParticleSystem::Play);
}

void PlayerJetpackHandler::PlayFireLoop()
{
    Tell(_FireLoopParticles, &ParticleSystem::Play);
}

void PlayerJetpackHandler::StopFire()
{
    Tell(_FireParticles, &ParticleSystem::Stop);
}

void PlayerJetpackHandler::StopFireLoop()
{
    Tell(_FireLoopParticles, &ParticleSystem::Stop);
}

} // namespace hk
