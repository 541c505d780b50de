/*
 * Adds a drift towards the hero's height to the shared scrolling; the base `Movement` must still
 * run, since it handles game over. A touch starts party mode.
 */
#include "game/run/collectables/party_object.h"

#include "engine/prelude.h"
#include "game/run/game.h"
#include "game/run/scrolling/drift.h"
#include "game/run/spawning/spawn_manager.h"
#include "game/screens/effects/vfx_manager.h"

namespace hk {

HK_COMPONENT(PartyObject);

void PartyObject::Movement()
{
    ScrollingPickup::Movement();
    FollowCharacter();
}

void PartyObject::FollowCharacter()
{
    DriftToHeroHeight(GetNode());
}

void PartyObject::ObjectCollected()
{
    Vanish(Vfx().Coin_CollectGold);
    Spawns().StartPartyMode();
}

} // namespace hk
