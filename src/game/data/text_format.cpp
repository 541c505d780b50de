/*
 * Turns numbers, countdowns and dates into display text; only GroupedNumber depends on the device,
 * the others have fixed patterns.
 */
#include "game/data/text_format.h"

#include "platform/platform.h"

#include <fmt/format.h>

namespace hk {

std::string GroupedNumber(std::int64_t value, int leastDigits)
{
    return Device().Grouped(value, leastDigits);
}

std::string TwoDigits(int value)
{
    return fmt::format("{:02}", value);
}

// Each field is the remainder within the next larger unit: 349323 s gives 4 days, 1 hour, 2
// minutes and 3 seconds.
Countdown::Countdown(int totalSeconds)
{
    const int total = std::max(0, totalSeconds);
    seconds = total % 60;
    minutes = total / 60 % 60;
    hours = total / 3600 % 24;
    days = static_cast<int>(total / kSecondsPerDay);
}

std::string Countdown::ClockText() const
{
    return fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
}

std::string Countdown::FullText() const
{
    return fmt::format("{:02}.{}", days, ClockText());
}

std::string QuestDateText(DateTime date)
{
    return fmt::format("{:02} / {:02} / {:04}", date.Day(), date.Month(), date.Year());
}

} // namespace hk
