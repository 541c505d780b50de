/*
 * Counts the takeovers alive, so overlapping ones hold until the last is destroyed.
 */
#include "engine/input/takeover.h"

#include "engine/systems.h"

namespace hk {

Takeover::Takeover()
{
    ++Sys().takeovers;
}

Takeover::~Takeover()
{
    --Sys().takeovers;
}

bool Takeover::BackPressed() const
{
    // Reads the real state, since `Input` reports no keys meanwhile.
    return Sys().input.keysPressed[InputEvent::kBackKey];
}

} // namespace hk
