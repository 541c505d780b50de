/*
 * Starts the boot's particle system when the level's smash booster is in use, and otherwise leaves
 * it alone.
 */
#include "game/player/player_fire_foot_behaviour.h"

#include "engine/prelude.h"
#include "engine/render/particle_system.h"
#include "game/run/level_manager.h"

namespace hk {

HK_COMPONENT(PlayerFireFootBehaviour);

void PlayerFireFootBehaviour::PlayFireFeet()
{
    if (Level().isSmashBoosterUsed) {
        GetNode().Get<ParticleSystem>().Play();
    }
}

} // namespace hk
