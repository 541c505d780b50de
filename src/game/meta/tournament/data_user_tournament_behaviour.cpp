#include "game/meta/tournament/data_user_tournament_behaviour.h"

#include "engine/prelude.h"
#include "engine/ui/text.h"

namespace hk {

HK_COMPONENT(DataUserTournamentBehaviour);

void DataUserTournamentBehaviour::Describe(Fields& fields)
{
    HK_FIELDS(fields, userName, amountCandies, positionText);
}

void DataUserTournamentBehaviour::SetData(std::string name, int amount, int position)
{
    log::Note("{}", position);
    if (position != 0) {
        positionText->text = std::to_string(position);
    }
    userName->text = std::move(name);
    amountCandies->text = std::to_string(amount);
}

} // namespace hk
