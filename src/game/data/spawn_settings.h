#pragma once

#include "engine/content/template.h"
#include "engine/core/ref.h"
#include "game/data/profile_names.h"

namespace hk {

class Fields;
class Node;

/// The pickup that starts one minigame. Its heights come from the tuning.
struct MinigameEnemy {
    ProfileNames::specials id{};
    Template enemy;
    float position_Min_Y = 0;
    float position_Max_Y = 0;

    void Describe(Fields& fields);
};

/// When and where the gift meerkat comes: at a fraction of worlds 1 and 2, by chance, and by distance after them.
struct DunekindSettings {
    Template object_Prefab;
    /// The run distance of the next one.
    float firstDistance = 100;
    float position_Min_Y = 3.9F;
    float position_Max_Y = 13.4F;
    float percentageDistance_Min = 0.3F;
    float percentageDistance_Max = 0.6F;
    float probabilityLevel_1 = 0.7F;
    float probabilityLevel_2 = 0.85F;
    float realDistance_Min = 400;
    float realDistance_Max = 600;
    Ref<Node> currentObjectInScene;
    /// One is due in this world.
    bool showInScene = false;

    void Describe(Fields& fields);
};

/// When party mode is offered: at a fraction of worlds 1 and 2, by chance, and by distance after them.
struct PartyObjectSettings {
    /// The run distance from which the next offer may come.
    float firstDistance = 0;
    float mapPercentage_Min = 0.3F;
    float mapPercentage_Max = 0.6F;
    /// No offer comes beyond this fraction of worlds 1 and 2.
    float mapPercentage_Max_Maps_12 = 0.65F;
    float probabilityLevel_1 = 0.7F;
    float probabilityLevel_2 = 0.85F;
    float realDistance_Min = 400;
    float realDistance_Max = 600;
    /// Nor beyond this fraction of the later worlds.
    float mapPercentage_Max_Maps_345 = 0.8F;
    float partyModeDuration = 20;
    /// The fractions of the top speed that prompt an offer.
    float speedPercentage_min = 0.5F;
    float speedPercentage_max = 1.3F;
    Ref<Node> currentObjectInScene;
    /// An offer is due.
    bool showInScene = false;

    void Describe(Fields& fields);
};

} // namespace hk
