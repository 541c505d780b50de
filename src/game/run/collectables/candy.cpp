/*
 * Turns a touch into points for the level. The tier selects the tuning entry, and `Vanish` then
 * deactivates the node, so that the same copy can be activated again with another picture.
 */
#include "game/run/collectables/candy.h"

#include "engine/prelude.h"
#include "engine/render/sprite_renderer.h"
#include "game/data/data_manager.h"
#include "game/run/game.h"
#include "game/run/level_manager.h"
#include "game/screens/effects/vfx_manager.h"

namespace hk {

HK_COMPONENT(Candy);

void Candy::Describe(Fields& fields)
{
    HK_FIELDS(fields, tier, sprite, pictures);
}

void Candy::OnEnable()
{
    // With no pictures listed, the sprite keeps the one it has.
    if (!pictures.empty()) {
        sprite->picture = pictures[Rng().Int(0, static_cast<int>(pictures.size()))];
    }
}

int Candy::Points() const
{
    switch (tier) {
    case TypeCandyTier::Low:
        return ToInt(Tuning().candiesLowTier.points);
    case TypeCandyTier::Mid:
        return ToInt(Tuning().candiesMidTier.points);
    case TypeCandyTier::High:
        return ToInt(Tuning().candiesHighTier.points);
    }
    // Reached only if `tier` holds none of the three values.
    return 1;
}

void Candy::CandyCollected()
{
    Level().AddCandies(Points());
    Vanish(Vfx().StPatricks_CollectableCollect);
}

} // namespace hk
