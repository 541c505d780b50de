/*
 * Converts between calendar fields, text and a single count of ticks, which is all that a
 * `DateTime` stores. Calendar arithmetic is left to `std::chrono`, whose days count from 1970, so
 * `kDaysBefore1970` shifts between the two origins. Every computed value passes through
 * `FromTicks`, which keeps the count between 0 and `kLastTick`; the divisions and remainders
 * elsewhere rely on it never being negative.
 */
#include "platform/date_time.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cmath>

namespace hk {
namespace {

constexpr std::int64_t kTicksPerDay = kTicksPerSecond * kSecondsPerDay;
constexpr int kDaysBefore1970 = 719'162;
constexpr std::int64_t kDaysBefore10000 = 3'652'059;
// The last tick of 9999-12-31, one before the year 10000 begins.
constexpr std::int64_t kLastTick = kDaysBefore10000 * kTicksPerDay - 1;

std::chrono::year_month_day Civil(int year, int month, int day)
{
    return std::chrono::year(year) / month / day;
}

std::chrono::year_month_day CivilOf(std::int64_t ticks)
{
    // Tick 0 gives day -719162 from 1970, which is 0001-01-01.
    return std::chrono::sys_days(std::chrono::days(ticks / kTicksPerDay - kDaysBefore1970));
}

int SecondOfDay(std::int64_t ticks)
{
    return static_cast<int>(ticks % kTicksPerDay / kTicksPerSecond);
}

} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
{
    // A day past the end of its month rolls over, so 2021-02-30 becomes 2 March. The month must be
    // from 1 to 12, as `std::chrono` does not specify the result otherwise.
    const auto days = std::chrono::sys_days(Civil(std::clamp(year, 1, 9999), month, day)).time_since_epoch().count();
    const std::int64_t seconds = (days + kDaysBefore1970) * kSecondsPerDay + hour * 3600L + minute * 60L + second;
    *this = FromTicks(seconds * kTicksPerSecond);
}

DateTime DateTime::FromTicks(std::int64_t ticks)
{
    DateTime moment;
    moment.ticks = std::clamp<std::int64_t>(ticks, 0, kLastTick);
    return moment;
}

std::optional<DateTime> DateTime::Parse(std::string_view text)
{
    // Each entry lists the characters allowed before the field of the same index; the first is not
    // looked at.
    constexpr std::array<std::string_view, 6> kSeparatorsBefore{"", "-/", "-/", "T ", ":", ":"};
    constexpr std::array kLargest{9999, 12, 31, 23, 59, 59};

    std::array<int, 6> fields{};
    std::size_t count = 0;
    for (; count < fields.size() && !text.empty(); ++count) {
        if (count > 0) {
            if (kSeparatorsBefore[count].find(text.front()) == std::string_view::npos) {
                return std::nullopt;
            }
            text.remove_prefix(1);
        }
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), fields[count]);
        // `from_chars` accepts a minus sign, so "2021--3-10" would yield month -3 without the
        // check for negative values.
        if (error != std::errc() || fields[count] < 0 || fields[count] > kLargest[count]) {
            return std::nullopt;
        }
        text.remove_prefix(end - text.data());
    }

    const auto [year, month, day, hour, minute, second] = fields;
    // Three fields are a date, five add hours and minutes, six add seconds. An hour alone is
    // refused, and so is text left after the sixth field.
    const bool complete = text.empty() && (count == 3 || count >= 5);
    // `std::chrono` accepts a year 0, which the constructor would turn into 1. `ok` refuses days
    // such as 2021-02-30, which the constructor would roll over.
    if (!complete || year == 0 || !Civil(year, month, day).ok()) {
        return std::nullopt;
    }
    return DateTime(year, month, day, hour, minute, second);
}

int DateTime::Year() const
{
    return static_cast<int>(CivilOf(ticks).year());
}

int DateTime::Month() const
{
    return static_cast<int>(static_cast<unsigned>(CivilOf(ticks).month()));
}

int DateTime::Day() const
{
    return static_cast<int>(static_cast<unsigned>(CivilOf(ticks).day()));
}

int DateTime::DayOfYear() const
{
    // The division drops the time of day, so 1 January at 18:00 gives 0 + 1 = 1.
    return static_cast<int>((ticks - DateTime(Year(), 1, 1).ticks) / kTicksPerDay) + 1;
}

int DateTime::Hour() const
{
    return SecondOfDay(ticks) / 3600;
}

int DateTime::Minute() const
{
    // At 12:34:56 the second of the day is 45296, which is 754 whole minutes, and 754 % 60 = 34.
    return SecondOfDay(ticks) / 60 % 60;
}

int DateTime::Second() const
{
    return SecondOfDay(ticks) % 60;
}

DateTime DateTime::Date() const
{
    return FromTicks(ticks - ticks % kTicksPerDay);
}

DateTime DateTime::AddSeconds(double seconds) const
{
    constexpr auto kWholeRange = static_cast<double>(kDaysBefore10000 * kSecondsPerDay);
    // Limits the step to the length of the whole calendar, so that the products and the sum below
    // fit in 64 bits.
    const double bounded = std::clamp(seconds, -kWholeRange, kWholeRange);
    const double whole = std::trunc(bounded);
    // Whole seconds and fraction are scaled apart, because a double cannot hold every tick of a
    // long span. 1.5 gives 10,000,000 + 5,000,000 ticks.
    return FromTicks(ticks + std::llround(whole) * kTicksPerSecond + std::llround((bounded - whole) * kTicksPerSecond));
}

DateTime DateTime::AddDays(int days) const
{
    // The product is computed in 64 bits, and a double holds it exactly.
    return AddSeconds(static_cast<double>(days * kSecondsPerDay));
}

double DateTime::SecondsSince(DateTime earlier) const
{
    // Subtracting the integers first keeps the difference exact until it is turned into a double.
    return static_cast<double>(ticks - earlier.ticks) / kTicksPerSecond;
}

std::string DateTime::ToString() const
{
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
}

} // namespace hk
