#include "game/run/portals/bomb_item.h"

#include "engine/prelude.h"
#include "game/run/level_manager.h"
#include "game/run/portals/world_portal.h"
#include "game/screens/effects/vfx_manager.h"
#include "game/services/audio/sfx_manager.h"

namespace hk {

HK_COMPONENT(BombItem);

void BombItem::Describe(Fields& fields)
{
    HK_FIELDS(fields, boost);
}

void BombItem::DoFunctionality()
{
    log::Note("Bomb Item");
    Level().AddSpeed(boost);
    Sfx().PlaySoundKillEnemy(GetNode(), "Bomb", /*includeDovrikVoice=*/true);
    Vfx().InstantiateParticle(Vfx().Monster_Special_Bomb_Explosion, GetNode().Position(),
                              &Level().worldPortal->GetNode());
    // The crossing no longer counts as the work of a minigame or a racquet.
    Level().isGeneralMinigameFinished = false;
    Level().isRaquetUsedToCrossAPortal = false;
}

} // namespace hk
