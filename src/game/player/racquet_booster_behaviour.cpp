/*
 * Spawns the follow-up effect when a racquet effect is destroyed: a looping racquet after the
 * starting one, a death effect after the loop. Nothing is spawned on quitting or while no run is
 * going on.
 */
#include "game/player/racquet_booster_behaviour.h"

#include "engine/prelude.h"
#include "game/player/player_controller.h"
#include "game/run/game_control.h"
#include "game/run/level_manager.h"
#include "game/run/offset_follower.h"
#include "game/screens/effects/vfx_manager.h"

namespace hk {
namespace {

bool IsRunGoingOn()
{
    // The order matters: instance is tested before Game() is used, and levelManager before
    // Level().
    return GameControl::instance && !Game().isLoadingScene && Game().vfxManager && Game().levelManager &&
           Level().currentMainCharacter && Hero().IsLive();
}

} // namespace

HK_COMPONENT(RacquetBoosterBehaviour);

void RacquetBoosterBehaviour::Describe(Fields& fields)
{
    HK_FIELDS(fields, RacquetDestroyEffect);
}

void RacquetBoosterBehaviour::OnDestroy()
{
    if (isQuitting || !IsRunGoingOn()) {
        return;
    }
    const Vec3 position = GetNode().Position();
    if (RacquetDestroyEffect == RacquetType::Loop) {
        Vfx().InstantiateParticle(Vfx().Racquet_Player_Death, position);
        return;
    }
    Node& racquet = Vfx().InstantiateParticle(Vfx().Racquet_Player_Loop, position);
    Hero().playerRacquet = racquet;
    racquet.Get<OffsetFollower>().SetTarget(*Hero().racquetPosition, true);
}

} // namespace hk
