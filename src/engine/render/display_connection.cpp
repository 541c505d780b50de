#include "engine/render/display_connection.h"

#include "engine/core/log.h"

#include <SDL_syswm.h>

#include <atomic>

namespace hk {
namespace {

std::atomic<bool> lost = false;
XErrorHandler earlierErrorHandler = nullptr;

/// Xlib's own handler would end the process here. Once this returns, Xlib calls the connection's exit handler.
int NoteLoss(::Display* display)
{
    log::Warning("The connection to the display {} was lost", DisplayString(display));
    return 0;
}

/// Returning keeps the process alive; Xlib then does nothing more on this connection.
void MarkLost(::Display* /*display*/, void* /*data*/)
{
    lost = true;
}

/// What is still asked of a lost connection fails, and would end the process as an error of the protocol.
int IgnoreOnceLost(::Display* display, XErrorEvent* error)
{
    return lost || earlierErrorHandler == nullptr ? 0 : earlierErrorHandler(display, error);
}

} // namespace

void WatchConnection(SDL_Window* window)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11) {
        XSetIOErrorHandler(NoteLoss);
        if (XErrorHandler earlier = XSetErrorHandler(IgnoreOnceLost); earlier != IgnoreOnceLost) {
            earlierErrorHandler = earlier;
        }
        XSetIOErrorExitHandler(info.info.x11.display, MarkLost, nullptr);
    }
}

bool ConnectionLost()
{
    return lost;
}

} // namespace hk
