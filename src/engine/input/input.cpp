/*
 * Folds input events into a state of the current frame and answers the game's questions about it.
 * BeginFrame clears what lasts a single frame, and Apply then adds events one by one, in order.
 * The button and key queries read through GameInput, which puts an untouched state in their place
 * during a takeover; the position and the widget test under the finger do not.
 */
#include "engine/input/input.h"

#include "engine/systems.h"
#include "engine/ui/control.h"

namespace hk {
namespace {

std::size_t KeyIndex(char key)
{
    // A plain char may be signed, so a byte such as 0xE9 would otherwise turn into an index far
    // beyond the 256 keys.
    return static_cast<unsigned char>(key);
}

/// What the game may see.
const InputState& GameInput()
{
    static const InputState kNothing;
    return Sys().takeovers > 0 ? kNothing : Sys().input;
}

} // namespace

void InputState::BeginFrame()
{
    pressed = false;
    released = false;
    keysPressed.reset();
    typed.clear();
}

void InputState::Apply(const InputEvent& event)
{
    using enum InputEvent::Kind;
    if (event.kind == Down || event.kind == Move || event.kind == Up) {
        position = event.position;
    }
    switch (event.kind) {
    case Down:
        down = pressed = true;
        break;
    case FocusLost:
        keysDown.reset();
        [[fallthrough]];
    case Up:
        // Only a finger that was down is released, so losing focus with nothing held reports no
        // release. The |= keeps a release already seen in this frame.
        released |= std::exchange(down, false);
        break;
    case KeyDown:
        keysDown.set(KeyIndex(event.key));
        keysPressed.set(KeyIndex(event.key));
        if (event.key == InputEvent::kEraseKey || event.key == InputEvent::kEnterKey) {
            typed += event.key;
        }
        break;
    case KeyUp:
        keysDown.reset(KeyIndex(event.key));
        break;
    case Text:
        typed += event.text;
        break;
    default:
        break;
    }
}

bool Input::Pressed()
{
    return GameInput().pressed;
}
bool Input::Held()
{
    // A tap that begins and ends inside one frame leaves `down` false, yet counts as held for that
    // frame.
    return GameInput().down || Pressed();
}
bool Input::Released()
{
    return GameInput().released;
}
Vec2 Input::Position()
{
    return Sys().input.position;
}
bool Input::IsPointerOverWidget()
{
    return Pressed() ? Sys().pointer.LastPressHitWidget() : IsWidgetAt(Position());
}
bool Input::KeyPressed(char key)
{
    return GameInput().keysPressed[KeyIndex(key)];
}
bool Input::KeyHeld(char key)
{
    return GameInput().keysDown[KeyIndex(key)] || KeyPressed(key);
}

} // namespace hk
