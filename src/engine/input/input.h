#pragma once

#include "engine/core/math.h"

#include <cstdint>
#include <string>

namespace hk {

/// Something that the player or the desktop did, as a window or a script reports it.
struct InputEvent {
    enum class Kind : std::uint8_t { Down, Move, Up, KeyDown, KeyUp, Text, FocusLost, FocusGained, Quit };

    static constexpr char kBackKey = '\x1b';
    static constexpr char kEraseKey = '\b';
    static constexpr char kEnterKey = '\r';

    Kind kind = Kind::Move;
    /// Screen pixels from the bottom left.
    Vec2 position{};
    /// A lower-case letter, or one of the three above.
    char key = 0;
    std::string text;
};

/// The finger and the keys in this frame. A press and a release inside one frame are both seen.
namespace Input {

bool Pressed();
/// Also true in the frame of the press.
bool Held();
bool Released();
/// Screen pixels from the bottom left.
Vec2 Position();
/// Whether the finger is on a widget; in the frame of a press, whether it came down on one.
bool IsPointerOverWidget();

bool KeyPressed(char key);
bool KeyHeld(char key);
inline bool BackPressed()
{
    return KeyPressed(InputEvent::kBackKey);
}

} // namespace Input
} // namespace hk
