/*
 * Gives access to the clock of the running systems, which `Engine::RunFrame` advances. The clock
 * adds up in double, and only the results are narrowed to float.
 */
#include "engine/core/time.h"

#include "engine/systems.h"

namespace hk::Time {

float Delta()
{
    return Sys().clock.delta;
}
float UnscaledDelta()
{
    return Sys().clock.unscaledDelta;
}
float Now()
{
    return static_cast<float>(Sys().clock.now);
}
float UnscaledNow()
{
    return static_cast<float>(Sys().clock.unscaledNow);
}
std::int64_t FrameCount()
{
    return Sys().clock.frame;
}
float Scale()
{
    return Sys().clock.scale;
}
void SetScale(float scale)
{
    Sys().clock.scale = std::max(scale, 0.0F);
}
float PhysicsStep()
{
    return Sys().clock.physicsStep;
}

void SetPhysicsStep(float seconds)
{
    constexpr float kShortestStep = 0.0001F;
    // A step of 0 would never use up the backlog, and the loop in `Engine::RunPhysics` would not
    // end.
    Sys().clock.physicsStep = std::max(seconds, kShortestStep);
}

} // namespace hk::Time
