#pragma once

#include "engine/render/display.h"

#include <vector>

struct SDL_Renderer;
struct SDL_Window;

namespace hk {

/// The desktop window with its OpenGL renderer. The left mouse button is the finger and Escape is the back key. Once
/// the display has gone, `Present` and `PollEvents` throw `DisplayLost`, and the window is left as it is.
class Window {
public:
    /// Throws with a message for the player when there is no display or no OpenGL.
    explicit Window(const Display::Options& options);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// In pixels, which on a dense display are more than the desktop's points.
    Vec2 Size() const;
    bool IsMinimised() const;
    void Present();
    /// Positions are pixels of the window, from the bottom left.
    std::vector<InputEvent> PollEvents();

    SDL_Renderer* Renderer() const { return renderer; }

private:
    [[noreturn]] void Fail(const char* what);
    static void ThrowIfLost();
    Vec2 ToPixels(int x, int y) const;

    bool offscreen;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
};

} // namespace hk
