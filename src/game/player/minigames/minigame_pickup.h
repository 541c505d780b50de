#pragma once

#include "game/data/profile_names.h"
#include "game/run/enemies/base_enemy.h"

namespace hk {

/// Something whose touch starts a minigame, and which carries a sign until the player has taken one of its kind.
class MinigamePickup : public BaseEnemy {
public:
    void OnEnable() override;

protected:
    MinigamePickup(ProfileNames::encounters encounter, float signHeight) : encounter(encounter), signHeight(signHeight)
    {
    }

    /// The hero has taken it.
    void SetFirstEncounter();

private:
    ProfileNames::encounters encounter;
    float signHeight;
};

} // namespace hk
