/*
 * Keeps the sign up while the stored value for this encounter is 0; the first taking stores 1, so
 * later pickups carry none.
 */
#include "game/player/minigames/minigame_pickup.h"

#include "game/data/database.h"

namespace hk {

void MinigamePickup::OnEnable()
{
    BaseEnemy::OnEnable();
    if (DataBase::GetEncounter(encounter) == 0) {
        InstantiateInterestParticle({0, signHeight, 0});
    }
}

void MinigamePickup::SetFirstEncounter()
{
    DestroySignParticle();
    if (DataBase::GetEncounter(encounter) == 0) {
        DataBase::SetEncounter(encounter, 1);
    }
}

} // namespace hk
