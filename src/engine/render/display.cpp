#include "engine/render/display.h"

#include "engine/core/content_error.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/raster_cache.h"
#include "engine/render/screen_painter.h"
#include "engine/render/window.h"
#include "engine/render/window_error.h"
#include "engine/scene/scenes.h"

#include <SDL.h>
#include <fmt/format.h>
#include <malloc.h>

#include <array>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

namespace hk {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr float kCanvasLines = 1080;

/// Until when, from its start, a frame waits for pictures that are not ready: a few in play, or a whole new screen
/// of them. A new screen has taken long to load already, so the limit counts from the frame's start. A scene's first
/// frame is a new screen however few it misses, as when most of them were asked for ahead.
constexpr auto kPatience = 20ms;
constexpr auto kPatienceForANewScreen = 120ms;
constexpr int kMissingOnANewScreen = 16;
constexpr auto kPatienceForACapture = 1min;
constexpr auto kBackgroundRedraw = 1s;
constexpr int kMostCaptureAttempts = 4;
/// What is painted ahead is kept this long for its first copy to be made and shown, and then goes as anything idle.
constexpr long kFramesKeptAhead = 180;

/// Blocks of this size go straight back to the system, and do not linger in each worker's heap. The renderer's
/// blocks for each frame are smaller and stay pooled: with a limit of 64 KiB, mapping them anew cost the main thread
/// about 2 ms at the 99th percentile.
constexpr int kUnpooledBytes = 128 << 10;
/// The renderer's threads and the workers share one heap besides the main thread's: a heap for each thread would
/// hold its own free memory.
constexpr int kHeaps = 2;
/// Free memory at the top of the main thread's heap that is kept, not given back. The renderer takes a block of 64 KiB
/// for each change of texture or blending in a frame, hundreds at a wall of bubbles, and frees them all when the frame
/// is drawn: given back each time, each page of them was mapped and cleared again in the next frame.
constexpr int kKeptFreeBytes = 32 << 20;

/// A picture that a scene's files name, or none when it cannot be read: that is for its first use to report.
Picture Found(const std::string& name)
{
    try {
        return Picture::Find(name);
    } catch (const ContentError&) {
        return {};
    }
}

void Draw(const DrawOrder& order, ScreenPainter& painter, const CameraView& world)
{
    const auto draw = [&painter](const CameraView& view, const std::vector<Drawable*>& drawables) {
        painter.SetView(view);
        for (Drawable* drawable : drawables) {
            Guarded(drawable, [&] { drawable->Draw(painter); });
        }
    };
    draw(world, order.world);
    draw(CameraView::Interface(), order.interface);
}

} // namespace

struct Display::State {
    explicit State(const Options& options) : window(options), rasters(window.Renderer()) {}

    /// The part of the window that the game fills.
    PixelRect Viewport() const
    {
        const Vec2 whole = window.Size();
        const Vec2 size = Screen::Fit(whole);
        const Vec2 corner = (whole - size) / 2.0F;
        return {ToInt(corner.x), ToInt(corner.y), ToInt(size.x), ToInt(size.y)};
    }

    /// Fills the draw list, and tells how many pictures were not ready.
    int Record(const DrawOrder& order, Vec2 screenSize, Vec2 screenCorner)
    {
        list.Clear(screenSize, screenCorner);
        ScreenPainter painter(rasters, list, screenSize);
        Draw(order, painter, Camera::MainView());
        return rasters.MissingCount();
    }

    void Render(bool exact, Clock::time_point frameStart = Clock::now())
    {
        const PixelRect area = Viewport();
        const Vec2 screenSize(area.width, area.height);
        const DrawOrder order = DrawOrder::Collect();
        TakeWalks();
        rasters.BeginFrame(screenSize.y / kCanvasLines, exact);

        const Vec2 screenCorner(area.x, area.y);
        // What a scene's new screen draws is what the next load of it asks for ahead. Until a new screen is shown,
        // what was asked for is kept as if drawn (see `Expect`): the screen before it must not take its room.
        const bool firstOfScene = !exact && std::exchange(shownScene, Scenes::Current()) != Scenes::Current();
        if (firstOfScene) {
            rasters.NewScreen();
        }
        rasters.NoteDrawn(firstOfScene);
        int missing = Record(order, screenSize, screenCorner);
        if (firstOfScene) {
            firstScreens[Scenes::Current()] = rasters.Noted();
        }
        rasters.NoteDrawn(false);
        for (int attempt = 0; missing > 0 && attempt < (exact ? kMostCaptureAttempts : 1); ++attempt) {
            const bool newScreen = firstOfScene || missing >= kMissingOnANewScreen;
            const auto limit = frameStart + (newScreen ? kPatienceForANewScreen : kPatience);
            const auto patience = std::chrono::duration_cast<std::chrono::milliseconds>(limit - Clock::now());
            rasters.AwaitMissing(exact ? kPatienceForACapture : std::max(patience, 0ms));
            missing = Record(order, screenSize, screenCorner);
        }

        SDL_Renderer* renderer = window.Renderer();
        const SDL_Rect viewport{area.x, area.y, area.width, area.height};
        SDL_RenderSetViewport(renderer, &viewport);
        // Clearing costs the renderer a pass over every pixel; only what the frame may leave undrawn needs it, often
        // a row or two where opaque pictures meet between pixels. That is drawn black first, as rectangles of the
        // kind that the renderer fills on its fast path. The bars beside a screen of another shape, and a screen
        // left mostly undrawn, are cleared whole.
        const Vec2 whole = window.Size();
        const bool fills = area.x == 0 && area.y == 0 && static_cast<float>(area.width) == whole.x &&
                           static_cast<float>(area.height) == whole.y;
        const std::optional<std::vector<Rect>> undrawn = fills ? list.Undrawn() : std::nullopt;
        float undrawnPixels = 0;
        for (const Rect& piece : undrawn ? *undrawn : std::span<const Rect>{}) {
            undrawnPixels += piece.Size().x * piece.Size().y;
        }
        if (!undrawn || undrawnPixels > screenSize.x * screenSize.y / 2) {
            SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
            SDL_RenderClear(renderer);
        } else if (!undrawn->empty()) {
            constexpr Shade kBlack{0, 0, 0, 255};
            underlay.Clear(screenSize, screenCorner);
            for (const Rect& piece : *undrawn) {
                const std::array<Vertex, 4> corners{{{piece.min, kBlack},
                                                     {{piece.max.x, piece.min.y}, kBlack},
                                                     {piece.max, kBlack},
                                                     {{piece.min.x, piece.max.y}, kBlack}}};
                underlay.Add(corners, nullptr, false);
            }
            underlay.Submit(renderer);
        }
        list.Submit(renderer);
        // The first frame is not held up: it is the one that the player waits for at the start.
        if (!exact && std::exchange(hasRendered, true)) {
            list.PrepareRenderer(renderer);
        }
    }

    /// The large pictures that the files of a scene never shown name, asked for once they are known, unless it has
    /// been shown by then. Those are what its first frame cannot wait for, its backgrounds among them: the small ones
    /// come within the wait of a new screen, and the files name many that the screen does not show at first, which
    /// would be held in the atlas's pages.
    void TakeWalks()
    {
        std::erase_if(walks, [this](const Walk& walk) {
            if (walk.scene == shownScene || walk.scene == Scenes::Current()) {
                return true;
            }
            if (walk.named.wait_for(0s) != std::future_status::ready) {
                return false;
            }
            try {
                for (const std::string& name : walk.named.get()) {
                    if (const Picture picture = Found(name); picture && rasters.IsLargeAtUsualSize(*picture.Source())) {
                        rasters.PaintAhead(*picture.Source(), 0, RasterCache::kUntilNewScreen, RasterCache::Pace::Soon);
                    }
                }
            } catch (const std::future_error&) {
                // The files were never read: the game is closing.
            }
            return true;
        });
    }

    Window window;
    RasterCache rasters;
    DrawList list;
    /// What is drawn under the frame where it may leave pixels undrawn.
    DrawList underlay;
    /// For each scene, the pictures that its first frame drew the last time that it was shown.
    std::unordered_map<std::string, std::vector<RasterCache::Drawn>> firstScreens;
    struct Walk {
        std::string scene;
        std::shared_future<std::vector<std::string>> named;
    };
    std::vector<Walk> walks;
    std::string shownScene;
    Clock::time_point lastShown;
    bool shownInBackground = false;
    bool hasRendered = false;
};

void Display::SetUpHeap()
{
    mallopt(M_MMAP_THRESHOLD, kUnpooledBytes);
    mallopt(M_ARENA_MAX, kHeaps);
    mallopt(M_TRIM_THRESHOLD, kKeptFreeBytes);
}

Display::Display(const Options& options) : state(std::make_unique<State>(options)) {}

Display::~Display() = default;

Vec2 Display::ScreenSize() const
{
    const PixelRect viewport = state->Viewport();
    return {viewport.width, viewport.height};
}

std::vector<InputEvent> Display::PollEvents()
{
    std::vector<InputEvent> events = state->window.PollEvents();
    const PixelRect viewport = state->Viewport();
    for (InputEvent& event : events) {
        event.position -= Vec2(viewport.x, viewport.y);
    }
    return events;
}

void Display::SetClipboard(const std::string& text)
{
    SDL_SetClipboardText(text.c_str());
}

void Display::Present(Clock::time_point frameStart, bool inBackground)
{
    // A window in the background may still be seen, but a frame now and then is enough for it.
    if (inBackground && state->shownInBackground && frameStart - state->lastShown < kBackgroundRedraw) {
        return;
    }
    state->shownInBackground = inBackground;
    state->lastShown = frameStart;
    if (!state->window.IsMinimised()) {
        state->Render(/*exact=*/false, frameStart);
        state->window.Present();
    }
}

void Display::PaintAhead(std::span<const Picture> pictures)
{
    for (const Picture& picture : pictures) {
        if (picture) {
            state->rasters.PaintAhead(*picture.Source(), 0, kFramesKeptAhead, RasterCache::Pace::Behind);
        }
    }
}

void Display::PaintAhead(const DrawOrder& order, const CameraView& world)
{
    DrawList unused;
    ScreenPainter painter(state->rasters, unused, ScreenSize());
    painter.PaintAheadFor(kFramesKeptAhead);
    Draw(order, painter, world);
    painter.PaintAheadFor(0);
}

void Display::Expect(const std::string& scene, std::shared_future<std::vector<std::string>> named)
{
    if (const auto found = state->firstScreens.find(scene); found != state->firstScreens.end()) {
        for (const auto& [picture, scale] : found->second) {
            state->rasters.PaintAhead(*picture, scale, RasterCache::kUntilNewScreen, RasterCache::Pace::Soon);
        }
    } else if (named.valid()) {
        state->walks.push_back({scene, std::move(named)});
    }
}

bool Display::HasPreparedRenderer() const
{
    return state->list.HasPreparedRenderer();
}

Bitmap Display::Capture(const Rect& area)
{
    const Vec2 screen = ScreenSize();
    const Vec2 low = glm::round(glm::clamp(area.min, Vec2(0), screen));
    const Vec2 high = glm::round(glm::clamp(area.max, low, screen));
    Bitmap bitmap(ToInt(high.x - low.x), ToInt(high.y - low.y));
    if (bitmap.IsEmpty()) {
        return bitmap;
    }
    state->Render(/*exact=*/true);

    // Reading counts from the window's corner, not the viewport's.
    const PixelRect viewport = state->Viewport();
    const SDL_Rect source{viewport.x + ToInt(low.x), viewport.y + ToInt(screen.y - high.y), bitmap.width,
                          bitmap.height};
    if (SDL_RenderReadPixels(state->window.Renderer(), &source, SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(),
                             bitmap.width * static_cast<int>(sizeof(Uint32))) != 0) {
        throw WindowError(fmt::format("cannot read the screen: {}", SDL_GetError()));
    }
    for (std::uint32_t& pixel : bitmap.pixels) {
        pixel |= Bitmap::kAlphaMask;
    }
    return bitmap;
}

} // namespace hk
