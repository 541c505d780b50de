/*
 * Tracks the player's part in a tournament: acceptance, collected items and claimed rewards. The
 * stored name tells which tournament these entries belong to, and CreateTournament clears them
 * when that name changes, so it has to run before the others are relied on. Whether the tournament
 * is open is worked out from the clock on each call.
 */
#include "engine/core/math.h"
#include "game/data/database.h"
#include "game/data/prefs_codec.h"
#include "game/data/stored_values.h"
#include "platform/platform.h"

namespace hk {
namespace {
constexpr std::string_view kName = "TournamentName";
constexpr std::string_view kAccepted = "TournamentAccepted";
constexpr std::string_view kTotalItems = "Total_TCI";
constexpr std::string_view kUnspentItems = "Current_TCI";
constexpr std::string_view kPrizeClaimed = "TournamentRewardClaimed";
constexpr std::string_view kTiersClaimed = "RewardsClaimed";
constexpr std::string_view kOverrideRanking = "OverrideRanking";
} // namespace

void DataBase::CreateTournament()
{
    if (Prefs().GetString(kName) == tournament_name) {
        return;
    }
    // With the same name the progress is kept, and with no name stored there is no earlier
    // tournament to clear away.
    if (Prefs().HasKey(kName)) {
        ResetTournament();
    }
    Prefs().SetString(kName, tournament_name);
}

// The name and the ranking override are not in the list and stay. A new entry that belongs to a
// single tournament has to be added here, or it carries over into the next one.
void DataBase::ResetTournament()
{
    for (const std::string_view key : {kAccepted, kTotalItems, kUnspentItems, kPrizeClaimed, kTiersClaimed}) {
        Prefs().DeleteKey(key);
    }
}

bool DataBase::IsTournamentStarted()
{
    return tournamentAvailable && WallClock().Now() > tournament_StartDate;
}

bool DataBase::IsTournamentFinished()
{
    return WallClock().Now() > tournament_FinishDate;
}

// Both comparisons are strict, so the start moment is still outside and the finish moment still
// inside.
bool DataBase::IsValidDateForTournament()
{
    return IsTournamentStarted() && !IsTournamentFinished();
}

// The difference is negative once the finish has passed, and the maximum turns it into 0. The
// start date plays no part, so time also remains before the tournament opens.
int DataBase::GetTournamentRemainingTime()
{
    return std::max(0, ToInt(tournament_FinishDate.SecondsSince(WallClock().Now())));
}

void DataBase::AcceptTournament()
{
    PrefsCodec::SetBool(kAccepted, true);
}

bool DataBase::IsTournamentAccepted()
{
    return PrefsCodec::GetBool(kAccepted);
}

// Both entries grow together, but SetCurrentCollectableItems can lower the unspent one while the
// total stays.
void DataBase::AddCollectableItems(int addItems)
{
    stored::Add(kTotalItems, addItems);
    stored::Add(kUnspentItems, addItems);
}

int DataBase::GetTotalCollectableItems()
{
    return stored::Count(kTotalItems);
}

void DataBase::SetTotalCollectableItems(int amount)
{
    Prefs().SetInt(kTotalItems, amount);
}

int DataBase::GetCurrentCollectableItems()
{
    return stored::Count(kUnspentItems);
}

void DataBase::SetCurrentCollectableItems(int amount)
{
    Prefs().SetInt(kUnspentItems, amount);
}

void DataBase::ClaimTournamentReward()
{
    PrefsCodec::SetBool(kPrizeClaimed, true);
}

bool DataBase::IsTournamentRewardClaimed()
{
    return PrefsCodec::GetBool(kPrizeClaimed);
}

// Takes no value and counts one more claim, apart from the single flag that ClaimTournamentReward
// sets.
void DataBase::SetClaimRewards()
{
    stored::Increase(kTiersClaimed);
}

int DataBase::GetClaimRewards()
{
    return stored::Count(kTiersClaimed);
}

int DataBase::GetOverrideRanking()
{
    return stored::Count(kOverrideRanking);
}

void DataBase::SetOverrideRanking(int ranking)
{
    Prefs().SetInt(kOverrideRanking, ranking);
}

} // namespace hk
