#pragma once

#include <stdexcept>

namespace hk {

/// The window, or the renderer that draws into it, could not be made.
class WindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace hk
