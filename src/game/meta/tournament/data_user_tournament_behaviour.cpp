/*
 * Writes a name, a score and, if there is one, a position into the labels of a ranking row, or
 * blanks the first two.
 */
#include "game/meta/tournament/data_user_tournament_behaviour.h"

#include "engine/prelude.h"
#include "engine/ui/text.h"
#include "game/data/text_format.h"

namespace hk {

HK_COMPONENT(DataUserTournamentBehaviour);

void DataUserTournamentBehaviour::Describe(Fields& fields)
{
    HK_FIELDS(fields, userName, amountCandies, positionText);
}

void DataUserTournamentBehaviour::SetData(std::string name, int amount, int position)
{
    log::Note("{}", position);
    // The listed rows of `TournamentView` pass 0; the player's own row passes his ranking.
    if (position != 0) {
        positionText->text = GroupedNumber(position);
    }
    userName->text = std::move(name);
    amountCandies->text = GroupedNumber(amount);
}

void DataUserTournamentBehaviour::Clear()
{
    userName->text.clear();
    amountCandies->text.clear();
}

} // namespace hk
