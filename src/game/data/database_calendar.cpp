/*
 * Keeps the dated and counted entries of the player's profile: daily claims, the daily discount,
 * the rating window, the install moment, sessions and the idle generator. Each entry sits under a
 * fixed key and no method holds state of its own, so a value is asked from the store again on each
 * call. Flags and 64-bit moments go through PrefsCodec, counters through the stored helpers, and
 * the rest through Prefs() directly. The claim date makes a round trip as text:
 * UpdateDateDailyClaim writes it, and IsNewDayDailyReward parses it and compares it with today.
 */
#include "engine/core/log.h"
#include "engine/core/parse.h"
#include "game/data/database.h"
#include "game/data/prefs_codec.h"
#include "game/data/stored_values.h"
#include "platform/platform.h"

#include <fmt/format.h>

namespace hk {
namespace {

constexpr std::string_view kDailyClaims = "DailyClaim";
constexpr std::string_view kDailyClaimDate = "DailyDateClaim";
constexpr std::string_view kDailyDiscount = "DiscountDaily";
constexpr std::string_view kRateUsDone = "RateUsDone";
constexpr std::string_view kRateUsDay = "RateUsDayWindowShown";
constexpr std::string_view kInstalled = "GameInstalled";
constexpr std::string_view kSessions = "UserSessions";
constexpr std::string_view kGoldenGiftBought = "buyDunekind";
constexpr std::string_view kIdleClaimed = "idleClaim";
constexpr std::string_view kIdleUpgrades = "UpgradesUnlockToIdle";
constexpr std::string_view kIdleSpedUp = "reduceTimeUse";
constexpr std::string_view kIdleClaims = "idleClaimCounter";

/// Month first: "03/05/2021".
std::string ClaimDateText(DateTime date)
{
    // With the year last, this text does not sort by date, so dates are compared as DateTime
    // values and not as text.
    return fmt::format("{:02}/{:02}/{:04}", date.Month(), date.Day(), date.Year());
}

// Puts the year in front before parsing, so "03/05/2021" is handed on as "2021-03-05". Text that
// does not split into exactly three fields, an empty entry included, gives nullopt.
std::optional<DateTime> ParseClaimDate(std::string_view text)
{
    const std::vector<std::string_view> fields = Split(text, '/');
    if (fields.size() != 3) {
        return std::nullopt;
    }
    return DateTime::Parse(fmt::format("{}-{}-{}", fields[2], fields[0], fields[1]));
}

/// Held within the calendar, so that no sum with a damaged moment overflows.
std::int64_t Moment(std::string_view key)
{
    return DateTime::FromTicks(PrefsCodec::GetLong(key)).Ticks();
}

} // namespace

int DataBase::getDailyReward()
{
    return stored::Count(kDailyClaims);
}

// Takes no value and only moves the count on. The claim date is a separate entry, written by
// UpdateDateDailyClaim.
void DataBase::setDailyReward()
{
    stored::Increase(kDailyClaims);
}

void DataBase::UpdateDateDailyClaim()
{
    Prefs().SetString(kDailyClaimDate, ClaimDateText(WallClock().Today()));
}

// A missing or unreadable date counts as a new day, which leaves the first claim open. Otherwise
// today must be later than the stored date: with 03/05/2021 stored, 03/06/2021 gives true, while a
// clock set back to 03/04/2021 gives false.
bool DataBase::IsNewDayDailyReward()
{
    const std::optional<DateTime> claimed = ParseClaimDate(Prefs().GetString(kDailyClaimDate));
    if (!claimed) {
        return true;
    }
    const DateTime today = WallClock().Today();
    const bool isNewDay = today > *claimed;
    log::Note("{},{}", ClaimDateText(today), ClaimDateText(*claimed));
    log::Note("{}", isNewDay);
    return isNewDay;
}

std::string DataBase::getDiscountDaily()
{
    return Prefs().GetString(kDailyDiscount);
}

void DataBase::setDiscountDaily(std::string_view name)
{
    Prefs().SetString(kDailyDiscount, name);
}

bool DataBase::IsRateUsDone()
{
    return PrefsCodec::GetBool(kRateUsDone);
}

void DataBase::SetRateUsDone()
{
    PrefsCodec::SetBool(kRateUsDone, true);
}

// The year is not kept, so the same number comes round again a year later.
void DataBase::SetDayRateUsWindowShown(int dayOfYear)
{
    Prefs().SetInt(kRateUsDay, dayOfYear);
}

int DataBase::GetDayRateUsWindowShown()
{
    return stored::Count(kRateUsDay);
}

void DataBase::SetDateGameInstalled(std::int64_t ticks)
{
    PrefsCodec::SetLong(kInstalled, ticks);
}

// The setter stores the ticks as given; the limit to the calendar's range is applied here, on
// reading.
std::int64_t DataBase::GetDateGameInstalled()
{
    return Moment(kInstalled);
}

int DataBase::GetUserSessions()
{
    return stored::Count(kSessions);
}

void DataBase::IncreaseUserSessions()
{
    stored::Increase(kSessions);
}

// The value is read back as a moment in ticks, although the setter calls its argument a count.
std::int64_t DataBase::GetBuyDunekind()
{
    return Moment(kGoldenGiftBought);
}

void DataBase::SetBuyDunekind(std::int64_t count)
{
    PrefsCodec::SetLong(kGoldenGiftBought, count);
}

// Without a stored entry the answer is true, because the default is 1. Only exactly 1 counts, so a
// stored 2 reads as false.
bool DataBase::IsIdleClaim()
{
    return Prefs().GetInt(kIdleClaimed, 1) == 1;
}

void DataBase::SetIdleClaim(int isClaim)
{
    Prefs().SetInt(kIdleClaimed, isClaim);
}

void DataBase::SetUpgradesIdleGenerator(int noUpgrades)
{
    Prefs().SetInt(kIdleUpgrades, noUpgrades);
}

int DataBase::GetUpgradesIdleGenerator()
{
    return stored::Count(kIdleUpgrades);
}

// Follows the same rule as IsIdleClaim: a profile without the entry reads as true, and any number
// but 1 as false.
bool DataBase::IsUseReduceTime()
{
    return Prefs().GetInt(kIdleSpedUp, 1) == 1;
}

void DataBase::SetReduceTime(int isUse)
{
    Prefs().SetInt(kIdleSpedUp, isUse);
}

void DataBase::SetClaimCounter()
{
    const int claims = stored::Increase(kIdleClaims);
    log::Note("Contador claim{}", claims);
}

int DataBase::GetClaimCounter()
{
    return stored::Count(kIdleClaims);
}

} // namespace hk
