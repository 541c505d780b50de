#include "engine/input/input.h"

#include "engine/systems.h"
#include "engine/ui/control.h"

namespace hk {
namespace {

std::size_t KeyIndex(char key) { return static_cast<unsigned char>(key); }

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

bool Input::Pressed() { return Sys().input.pressed; }
bool Input::Held() { return Sys().input.down || Pressed(); }
bool Input::Released() { return Sys().input.released; }
Vec2 Input::Position() { return Sys().input.position; }
bool Input::IsPointerOverWidget() { return Pressed() ? Sys().pointer.LastPressHitWidget() : IsWidgetAt(Position()); }
bool Input::KeyPressed(char key) { return Sys().input.keysPressed[KeyIndex(key)]; }
bool Input::KeyHeld(char key) { return Sys().input.keysDown[KeyIndex(key)] || KeyPressed(key); }

} // namespace hk
