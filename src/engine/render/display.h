#pragma once

#include "engine/input/input.h"
#include "engine/render/bitmap.h"
#include "engine/render/picture.h"

#include <chrono>
#include <future>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace hk {

struct CameraView;
struct DrawOrder;

/// The window, or a surface in memory that gives the same pixels, and everything that draws the scene into it.
class Display {
public:
    struct Options {
        int width = 1280;
        int height = 720;
        bool fullscreen = false;
        bool offscreen = false;
        std::string title;
        /// The name of a square picture.
        std::string icon;
    };

    /// Sets the heap up for the renderer's threads and the picture workers. A program calls it first, before any
    /// thread starts: a thread that started earlier keeps a heap of its own.
    static void SetUpHeap();

    /// Throws, saying why, when there is no display to open.
    explicit Display(const Options& options);
    ~Display();

    /// What `Screen::Size` is to be.
    Vec2 ScreenSize() const;
    std::vector<InputEvent> PollEvents();
    void SetClipboard(const std::string& text);

    /// Draws the scene and shows it, waiting a little for the pictures that are not ready in a frame that began at
    /// `frameStart`. In the background, only now and then.
    void Present(std::chrono::steady_clock::time_point frameStart, bool inBackground);
    /// Has pictures that are due on the screen soon painted ahead, behind the frames, and keeps them for a few seconds.
    void PaintAhead(std::span<const Picture> pictures);
    /// The same for what these drawables would draw, where they are now, with the world seen through `world`; they
    /// draw nothing.
    void PaintAhead(const DrawOrder& order, const CameraView& world);
    /// Has the pictures of `scene`'s first screen painted while the screen before it is still up, and keeps them
    /// until the next scene's first frame: those that it drew the last time that it was shown, or, the first time,
    /// those that its files name, once they are known.
    void Expect(const std::string& scene, std::shared_future<std::vector<std::string>> named);
    /// Draws the scene with every picture ready, and reads back a rectangle of screen pixels, clamped to the screen.
    Bitmap Capture(const Rect& area);
    /// Whether the frames shown so far have drawn in every state that a frame can draw in. The renderer builds the
    /// code for a state the first time that it draws in it, and for none after that.
    bool HasPreparedRenderer() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace hk
