#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hk {

inline constexpr std::int64_t kTicksPerSecond = 10'000'000;
inline constexpr std::int64_t kSecondsPerDay = 86'400;

/// A moment on the local wall clock, without a time zone, counted in 100 ns ticks from 0001-01-01 00:00:00.
/// Moments outside the years 1 to 9999 are clamped.
class DateTime {
public:
    DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static DateTime FromTicks(std::int64_t ticks);
    /// Reads "2021-03-10" or "2021/3/10", optionally followed by "T" or a space and "12:00" or "12:00:00".
    static std::optional<DateTime> Parse(std::string_view text);

    std::int64_t Ticks() const { return ticks; }
    int Year() const;
    int Month() const;
    int Day() const;
    /// From 1.
    int DayOfYear() const;
    int Hour() const;
    int Minute() const;
    int Second() const;

    /// The midnight that began this day.
    DateTime Date() const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(int days) const;
    /// Negative when `earlier` is in fact later.
    double SecondsSince(DateTime earlier) const;

    /// In the form "2021-03-10T12:00:00".
    std::string ToString() const;

    auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t ticks = 0;
};

} // namespace hk
