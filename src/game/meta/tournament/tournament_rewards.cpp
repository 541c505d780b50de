/*
 * Pays tournament prizes, finds the milestone that is next and words the countdown. The count of
 * claims kept in `DataBase` doubles as the index into `kTournamentMilestones`, so milestones are
 * claimed in the table's order.
 */
#include "game/meta/tournament/tournament_rewards.h"

#include "engine/prelude.h"
#include "game/data/database.h"
#include "game/data/text_format.h"
#include "game/meta/header_behaviour.h"
#include "game/meta/menu.h"
#include "game/run/game.h"
#include "game/screens/effects/vfx_manager.h"
#include "game/screens/localized_text.h"

namespace hk {

void TournamentPrize::Grant(const Node& button) const
{
    constexpr float kPopUpSize = 0.7F;
    using enum DataBase::booster;
    if (alienCoins > 0) {
        DataBase::AddAlienCoins(alienCoins);
    }
    for (const auto& [type, amount] :
         {std::pair(raquetBoost, racquets), std::pair(cameraBoost, cameras), std::pair(smashBoost, smashes)}) {
        // The pop-up below still gets the zero amounts skipped here.
        if (amount > 0) {
            DataBase::AddABooster(type, amount);
        }
    }
    Vfx().InstantiateMultiNotification(button.Position(), alienCoins, racquets, cameras, smashes, /*discount=*/0,
                                       kPopUpSize);
    // The top bar comes after the payments, so that it picks up the new balances.
    TopBar().UpdateBoosterData();
    TopBar().UpdateCoinData();
}

const TournamentMilestone* NextTournamentMilestone()
{
    // After two claims this is index 2, the milestone of 1000; after seven it is past the end, and
    // the result is null.
    const auto claimed = static_cast<std::size_t>(DataBase::GetClaimRewards());
    return claimed < kTournamentMilestones.size() ? &kTournamentMilestones[claimed] : nullptr;
}

bool IsTournamentMilestoneReached()
{
    const TournamentMilestone* milestone = NextTournamentMilestone();
    return milestone != nullptr && DataBase::GetCurrentCollectableItems() >= milestone->cadiesForReward;
}

std::string TournamentCountdownText()
{
    const Countdown left(DataBase::GetTournamentRemainingTime());
    return fmt::format("{} {}  {}", TwoDigits(left.days), InGameText("TE_TimeEvent"), left.ClockText());
}

} // namespace hk
