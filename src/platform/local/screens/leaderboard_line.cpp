/*
 * Fills one leaderboard line, choosing between a medal, a number and a dash by the rank.
 */
#include "platform/local/screens/leaderboard_line.h"

#include "engine/prelude.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/platform.h"

namespace hk {

HK_COMPONENT(LeaderboardLine);

void LeaderboardLine::Describe(Fields& fields)
{
    HK_FIELDS(fields, medals, medal, rank, player, score, ownFace);
}

void LeaderboardLine::Show(const LeaderboardRow& row)
{
    const bool ranked = row.rank > 0;
    // Ranks start at 1 and medals at index 0. With three medals, rank 3 takes the one at index 2
    // and rank 4 shows its number.
    const bool hasMedal = ranked && row.rank <= std::ssize(medals);
    medal->GetNode().SetActive(hasMedal);
    rank->GetNode().SetActive(!hasMedal);
    if (hasMedal) {
        medal->picture = medals[row.rank - 1];
    }
    rank->text = ranked ? Device().Grouped(row.rank) : "-";
    player->text = row.name;
    // An unranked row shows a dash whatever score it carries.
    score->text = ranked ? Device().Grouped(row.score) : "-";
    ownFace->SetActive(row.isLocalUser);
}

} // namespace hk
