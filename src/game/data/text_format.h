#pragma once

#include "platform/date_time.h"

#include <cstdint>
#include <string>

// How the game writes numbers, countdowns and dates.
namespace hk {

/// The menu's coins and prices have at least two digits, as in "05" and "1,799".
constexpr int kPriceDigits = 2;

/// Every number that the player reads: with the device's group separators, as the top bar shows them ("12,000"), and
/// at least `leastDigits` digits.
std::string GroupedNumber(std::int64_t value, int leastDigits = 1);

/// One field of a countdown: "07".
std::string TwoDigits(int value);

/// A number of seconds, split for showing. Less than none is none.
struct Countdown {
    explicit Countdown(int totalSeconds);

    /// The hours with the days' included, for a display that has no days.
    int TotalHours() const { return days * 24 + hours; }
    /// "01:02:03", without the days.
    std::string ClockText() const;
    /// "04.01:02:03", with the days first.
    std::string FullText() const;

    int days;
    int hours;
    int minutes;
    int seconds;
};

/// A date of the rescue quest, day first: "05 / 03 / 2021".
std::string QuestDateText(DateTime date);

} // namespace hk
