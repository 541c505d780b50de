#pragma once

#include "engine/core/time.h"

namespace hk {

/// The state behind `Time`. It counts in doubles, so that waits stay exact after hours of play.
struct FrameClock {
    double now = 0;
    double unscaledNow = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    float physicsStep = Time::kDefaultPhysicsStep;
    /// Scaled seconds that physics has yet to cover.
    double physicsBacklog = 0;
    std::int64_t frame = 0;

    void BeginFrame(float seconds, bool halted)
    {
        unscaledDelta = seconds;
        delta = halted ? 0 : seconds * scale;
        unscaledNow += unscaledDelta;
        now += delta;
        physicsBacklog += delta;
        ++frame;
    }
};

} // namespace hk
