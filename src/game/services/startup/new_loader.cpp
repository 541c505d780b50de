/*
 * Turns its node about the z axis by `speed` times the frame's duration, so the pace does not
 * depend on the frame rate.
 */
#include "game/services/startup/new_loader.h"

#include "engine/prelude.h"

namespace hk {

HK_COMPONENT(NewLoader);

void NewLoader::Describe(Fields& fields)
{
    HK_FIELDS(fields, clock, speed);
}

void NewLoader::OnFrame()
{
    GetNode().Rotate({0, 0, (clock ? -speed : speed) * Time::Delta()});
}

} // namespace hk
