/*
 * Names the fields of the spawn settings that content can fill in. The gift's and the party
 * offer's currentObjectInScene and showInScene are left out, since they change during a run; a new
 * setting must be listed here to be read.
 */
#include "game/data/spawn_settings.h"

#include "engine/content/fields.h"

namespace hk {

void MinigameEnemy::Describe(Fields& fields)
{
    HK_FIELDS(fields, id, enemy, position_Min_Y, position_Max_Y);
}

void DunekindSettings::Describe(Fields& fields)
{
    HK_FIELDS(fields, object_Prefab, firstDistance, position_Min_Y, position_Max_Y, percentageDistance_Min,
              percentageDistance_Max, probabilityLevel_1, probabilityLevel_2, realDistance_Min, realDistance_Max);
}

void PartyObjectSettings::Describe(Fields& fields)
{
    HK_FIELDS(fields, firstDistance, mapPercentage_Min, mapPercentage_Max, mapPercentage_Max_Maps_12,
              mapPercentage_Max_Maps_345, probabilityLevel_1, probabilityLevel_2, realDistance_Min, realDistance_Max,
              partyModeDuration, speedPercentage_min, speedPercentage_max);
}

} // namespace hk
