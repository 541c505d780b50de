/*
 * Reads the system clock as local time, keeping the fraction of a second.
 */
#include "platform/clock.h"

#include <chrono>
#include <ctime>

namespace hk {

DateTime SystemClock::Now() const
{
    const auto now = std::chrono::system_clock::now();
    // The calendar fields of `std::tm` hold no fraction, so the whole seconds are converted alone
    // and the remainder is added afterwards.
    const auto wholeSeconds = std::chrono::floor<std::chrono::seconds>(now);
    const std::time_t time = std::chrono::system_clock::to_time_t(wholeSeconds);
    std::tm local{};
    localtime_r(&time, &local);
    return DateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec)
        .AddSeconds(std::chrono::duration<double>(now - wholeSeconds).count());
}

} // namespace hk
