#pragma once

struct SDL_Window;

namespace hk {

/// Left to itself, Xlib ends the whole process from inside whatever call notices that the X server has gone, and the
/// game would vanish without its last save. Once `window`'s connection is watched, its loss only marks it as lost:
/// every later call on it does nothing, and the window throws, so that the game ends as it does for any other failure.
/// Does nothing for a window on another kind of display.
void WatchConnection(SDL_Window* window);

/// Whether a watched connection has been lost.
bool ConnectionLost();

} // namespace hk
