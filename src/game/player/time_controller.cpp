/*
 * Adjusts the time scale by polling three keys in each frame; the reset is tested last, so it
 * overrides the other two.
 */
#include "game/player/time_controller.h"

#include "engine/input/input.h"
#include "engine/prelude.h"

namespace hk {

HK_COMPONENT(TimeController);

void TimeController::Describe(Fields& fields)
{
    HK_FIELDS(fields, difference);
}

void TimeController::OnFrame()
{
    if (Input::KeyHeld('a')) {
        Time::SetScale(Time::Scale() - difference);
    }
    if (Input::KeyHeld('s')) {
        Time::SetScale(Time::Scale() + difference);
    }
    if (Input::KeyHeld('d')) {
        Time::SetScale(1);
    }
}

} // namespace hk
