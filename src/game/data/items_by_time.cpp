/*
 * Works out countdowns from two entries in the preference store, a start in clock ticks and a
 * duration in seconds, under keys made from the item's name. registerTimeForItem writes both, and
 * the elapsed, remaining and end times are computed from them at each call, so nothing has to tick
 * in between. The time left can be changed through either entry: the duration, or the start by way
 * of MoveStart.
 */
#include "game/data/items_by_time.h"

#include "engine/core/math.h"
#include "game/data/prefs_codec.h"
#include "game/data/stored_values.h"
#include "platform/platform.h"

#include <fmt/format.h>

namespace hk {
namespace {

std::string StartKey(std::string_view itemName)
{
    return fmt::format("{}ByTimeStart", itemName);
}

std::string DurationKey(std::string_view itemName)
{
    return fmt::format("{}ByTimeDuration", itemName);
}

// Negative seconds put the start earlier, which lengthens the elapsed time: 100 s into a countdown
// of 300 s, a move by -60 leaves 140 s instead of 200 s.
void MoveStart(std::string_view itemName, std::int64_t seconds)
{
    const std::int64_t start = ItemsByTime::getRegistrationTimeForItem(itemName);
    PrefsCodec::SetLong(StartKey(itemName), start + seconds * kTicksPerSecond);
}

} // namespace

void ItemsByTime::registerTimeForItem(std::string_view itemName, int secondsForItemDuration)
{
    PrefsCodec::SetLong(StartKey(itemName), WallClock().Ticks());
    Prefs().SetInt(DurationKey(itemName), secondsForItemDuration);
}

// Nothing here removes the key, so a countdown that has run out still counts as registered.
bool ItemsByTime::IsRegistered(std::string_view itemName)
{
    return Prefs().HasKey(DurationKey(itemName));
}

void ItemsByTime::increaseTimeForItem(std::string_view itemName, int secondsToAddForItemDuration)
{
    stored::Add(DurationKey(itemName), secondsToAddForItemDuration);
}

void ItemsByTime::decreaseTimeForItem(std::string_view itemName, int secondsToAddForItemDuration)
{
    stored::Subtract(DurationKey(itemName), secondsToAddForItemDuration);
}

void ItemsByTime::accelerateTimeForItem(std::string_view itemName, int secondsToAccelerateTime)
{
    MoveStart(itemName, -std::int64_t{secondsToAccelerateTime});
}

void ItemsByTime::decelerateTimeForItem(std::string_view itemName, int secondsToDecelerateTime)
{
    MoveStart(itemName, secondsToDecelerateTime);
}

int ItemsByTime::getTimeForItem(std::string_view itemName)
{
    // The division drops a started second, so 1.9 s reads as 1. A start that lies ahead of the
    // clock, as after the clock is set back, gives a negative number, which becomes 0.
    const std::int64_t seconds = (WallClock().Ticks() - getRegistrationTimeForItem(itemName)) / kTicksPerSecond;
    return std::max(0, ToInt(static_cast<double>(seconds)));
}

int ItemsByTime::getRamainingTimeForItem(std::string_view itemName)
{
    // The elapsed time is at least 0, so negating it cannot overflow.
    return SaturatingAdd(getDurationForItem(itemName), -getTimeForItem(itemName));
}

int ItemsByTime::getDurationForItem(std::string_view itemName)
{
    return Prefs().GetInt(DurationKey(itemName));
}

bool ItemsByTime::isItemAvailable(std::string_view itemName)
{
    const int elapsed = getTimeForItem(itemName);
    return elapsed != 0 && elapsed <= getDurationForItem(itemName);
}

std::int64_t ItemsByTime::getRegistrationTimeForItem(std::string_view itemName)
{
    // Held within the calendar, so that no sum with a damaged start overflows.
    return DateTime::FromTicks(PrefsCodec::GetLong(StartKey(itemName))).Ticks();
}

std::int64_t ItemsByTime::getCompletitionTimeForItem(std::string_view itemName)
{
    return getRegistrationTimeForItem(itemName) + getDurationForItem(itemName) * kTicksPerSecond;
}

} // namespace hk
