#pragma once

#include "platform/date_time.h"

namespace hk {

/// The device's local wall clock.
class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime Now() const = 0;

    std::int64_t Ticks() const { return Now().Ticks(); }
    DateTime Today() const { return Now().Date(); }
};

/// The real time of day.
class SystemClock final : public Clock {
public:
    DateTime Now() const override;
};

/// A clock that moves only when it is told to.
class ManualClock final : public Clock {
public:
    explicit ManualClock(DateTime start) : now(start) {}

    DateTime Now() const override { return now; }
    void Set(DateTime moment) { now = moment; }
    void Advance(double seconds) { now = now.AddSeconds(seconds); }

private:
    DateTime now;
};

} // namespace hk
