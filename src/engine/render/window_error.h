#pragma once

#include <stdexcept>

namespace hk {

/// The window, or the renderer that draws into it, could not be made.
class WindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The connection to the display was lost while the game ran: nothing can be shown any more.
class DisplayLost : public WindowError {
public:
    using WindowError::WindowError;
};

} // namespace hk
