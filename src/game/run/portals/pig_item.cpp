/*
 * Pays coinsReward through AddCoins, which also refreshes the coin display, then plays the sound
 * and the effect before the base class pops the bubble.
 */
#include "game/run/portals/pig_item.h"

#include "engine/prelude.h"
#include "game/run/level_manager.h"
#include "game/screens/effects/vfx_manager.h"
#include "game/services/audio/sfx_manager.h"

namespace hk {

HK_COMPONENT(PigItem);

void PigItem::Describe(Fields& fields)
{
    HK_FIELDS(fields, coinsReward);
}

void PigItem::DoFunctionality()
{
    log::Note("Pig Item");
    Level().AddCoins(coinsReward);
    Sfx().PlaySoundKillEnemy(GetNode(), "Coin", /*includeDovrikVoice=*/true);
    Vfx().InstantiateParticle(Vfx().PiggyBank_Launch, GetNode().Position());
}

} // namespace hk
