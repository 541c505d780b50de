/*
 * Fills one row of the race board.
 */
#include "game/player/bots/data_user_challenge_mode.h"

#include "engine/prelude.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace hk {

HK_COMPONENT(DataUserChallengeMode);

void DataUserChallengeMode::Describe(Fields& fields)
{
    HK_FIELDS(fields, positionText, flagIcon, userName);
}

void DataUserChallengeMode::SetData(int position, Picture flag, const std::string& name)
{
    positionText->text = fmt::format("{}.", position);
    flagIcon->picture = flag;
    userName->text = name;
    // Activated last, so that the row appears with its place, flag and name already filled in.
    GetNode().SetActive(true);
}

} // namespace hk
