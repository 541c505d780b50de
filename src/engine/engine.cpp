/*
 * Builds the systems, steps them through each frame in a fixed order and takes them down again.
 * Input comes first, then physics, the frame hooks, scheduler, tweens and later hooks, and after
 * those sound and picture. Hooks reach the systems through `Sys()`, so the systems must be in
 * place whenever a hook can run. Content errors kept along the way are thrown between the steps.
 */
#include "engine/engine.h"

#include "engine/core/content_error.h"
#include "engine/core/log.h"
#include "engine/systems.h"
#include "engine/ui/canvas.h"

#include <stdexcept>

namespace hk {
namespace {

Engine* currentEngine = nullptr;

void Resize(Vec2 screenSize)
{
    // Canvases are fitted again only when the size really changes.
    if (Sys().screenSize != screenSize) {
        Sys().screenSize = screenSize;
        Canvas::FitAllToScreen();
    }
}

void SetBackground(bool inBackground)
{
    // The new state is stored before the hooks run, so they already see it, and a repeated event
    // tells them nothing twice.
    if (std::exchange(Sys().inBackground, inBackground) != inBackground) {
        Sys().scene.Broadcast([=](Component& component) { component.OnApplicationFocus(!inBackground); });
        Sys().scene.Broadcast([=](Component& component) { component.OnApplicationPause(inBackground); });
    }
}

} // namespace

Engine::Engine(const Options& options)
{
    if (currentEngine != nullptr) {
        throw std::logic_error("only one engine can run at a time");
    }
    // The complement gives the second generator a different sequence that still follows from the
    // one seed.
    systems.reset(
        new Systems{Assets(options.assetFolders), Random(options.seed), Random(~options.seed), options.screenSize});
    Systems::current = systems.get();
    if (options.audio != AudioOutput::None) {
        systems->audio.emplace(options.audio);
    }
    // Set last: if anything above throws, this stays null and another engine can be made.
    currentEngine = this;
}

Engine::~Engine()
{
    // Nodes go first, while their hooks can still reach every system. The shared instances go
    // before the systems, because they must not outlive the assets.
    systems->scene.DestroyEverything();
    systems->display.reset();
    shared.clear();
    systems.reset();
    Systems::current = nullptr;
    currentEngine = nullptr;
    // One that shutting down met has no frame left to end.
    if (const std::string unthrown = detail::TakeKeptContentError(); !unthrown.empty()) {
        // Logged and not thrown, as an exception leaving a destructor would end the process.
        log::Error("{}", unthrown);
    }
}

Engine& Engine::Current()
{
    if (currentEngine == nullptr) {
        throw std::logic_error("no engine is running");
    }
    return *currentEngine;
}

void Engine::Send(const InputEvent& event)
{
    systems->input.queued.push_back(event);
}

void Engine::RunFrame(float seconds)
{
    const auto start = std::chrono::steady_clock::now();
    SceneGraph& scene = systems->scene;
    // A step that met a broken asset is the last: the steps after it would only stumble over what it left undone.
    const auto endIfBroken = [] { detail::ThrowKeptContentError(); };
    // Catches an error that was kept between two frames, before anything else runs.
    endIfBroken();
    // After a hitch of half a second the game moves on by only 1/30 s. At normal speed and the
    // default step of 0.02 s, that means at most two physics steps in a frame.
    systems->clock.BeginFrame(std::min(seconds, kLongestFrame), /*halted=*/systems->takeovers > 0);
    scene.FinishSceneLoads();
    endIfBroken();
    scene.StartPending();
    endIfBroken();

    TakeInput();
    endIfBroken();
    RunPhysics();
    endIfBroken();
    scene.RunFrameHooks();
    endIfBroken();
    systems->scheduler.Update();
    endIfBroken();
    systems->tweens.Update();
    endIfBroken();
    scene.RunAnimateHooks();
    endIfBroken();
    scene.RunAfterFrameHooks();
    endIfBroken();
    if (systems->audio) {
        systems->audio->Update(seconds);
        endIfBroken();
    }
    // Asks for a window and not for a display, since `GetDisplay` may have made one in memory that
    // is not to be presented.
    if (systems->hasWindow) {
        systems->display->Present(start, systems->inBackground);
        endIfBroken();
    }
    systems->scheduler.EndFrame();
    endIfBroken();
    scene.DestroyDoomed();
    endIfBroken();
}

void Engine::TakeInput()
{
    if (systems->hasWindow) {
        for (const InputEvent& event : systems->display->PollEvents()) {
            Send(event);
        }
        Resize(systems->display->ScreenSize());
    }

    systems->input.BeginFrame();
    // The queue is emptied before the events are handled. One that a handler sends waits for the
    // next frame, and cannot disturb the list being walked.
    for (const InputEvent& event : std::exchange(systems->input.queued, {})) {
        systems->input.Apply(event);
        systems->pointer.Route(event);
        if (event.kind == InputEvent::Kind::FocusLost || event.kind == InputEvent::Kind::FocusGained) {
            SetBackground(event.kind == InputEvent::Kind::FocusLost);
        } else if (event.kind == InputEvent::Kind::Quit) {
            RequestQuit();
        }
    }
}

void Engine::RunPhysics()
{
    FrameClock& clock = systems->clock;
    const float frameDelta = clock.delta;
    // Tested anew on each pass, since a hook may change the scale or the step. A backlog of 0.05
    // with a step of 0.02 runs twice and leaves 0.01, so `Interpolate` gets 0.5.
    while (clock.scale > 0 && clock.physicsBacklog >= clock.physicsStep) {
        const float step = clock.physicsStep;
        clock.physicsBacklog -= step;
        // Makes `Time::Delta` return the step inside physics hooks; the frame's own value is put
        // back after the loop.
        clock.delta = step;
        systems->scene.RunPhysicsHooks();
        systems->physics.Step(step);
    }
    clock.delta = frameDelta;
    // The clamp matters when the scale is 0, as the loop can then leave more than a whole step in
    // the backlog.
    systems->physics.Interpolate(Clamp01(static_cast<float>(clock.physicsBacklog) / clock.physicsStep));
}

void Engine::SetWindow(std::unique_ptr<Display> window)
{
    systems->display = std::move(window);
    systems->hasWindow = true;
    Resize(systems->display->ScreenSize());
}

Display& Engine::GetDisplay()
{
    if (!systems->display) {
        const Vec2 size = systems->screenSize;
        // `hasWindow` stays false, so frames neither poll this surface for events nor present to
        // it.
        systems->display = std::make_unique<Display>(
            Display::Options{.width = ToInt(size.x), .height = ToInt(size.y), .offscreen = true});
    }
    return *systems->display;
}

bool Engine::IsInBackground() const
{
    return systems->inBackground;
}

bool Engine::HasPreparedRenderer() const
{
    // Without a window `display` may be null, so `hasWindow` is tested first.
    return systems->hasWindow && systems->display->HasPreparedRenderer();
}

void Engine::RequestQuit()
{
    systems->quitRequested = true;
}

bool Engine::TakeQuitRequest()
{
    return std::exchange(systems->quitRequested, false);
}

void Engine::AnnounceCutShort()
{
    systems->scene.Broadcast([](Component& component) { component.OnApplicationCutShort(); });
    // Thrown here because no further frame may come to do it.
    detail::ThrowKeptContentError();
}

void Engine::AnnounceQuit()
{
    systems->scene.Broadcast([](Component& component) { component.OnApplicationQuit(); });
    detail::ThrowKeptContentError();
}

void Engine::Stop()
{
    systems->scene.DestroyEverything();
    systems->display.reset();
    // Keeps the code that tests for a window away from the display that is now null.
    systems->hasWindow = false;
    // Comes last, so that the window is closed even when a hook met an error.
    detail::ThrowKeptContentError();
}

Random& Rng()
{
    return Sys().random;
}

Audio& GetAudio()
{
    std::optional<Audio>& audio = Sys().audio;
    // An engine built without sound gets a silent `Audio` on first use, so callers always have one
    // to talk to.
    return audio ? *audio : audio.emplace(AudioOutput::None);
}

const Assets& GetAssets()
{
    return Sys().assets;
}

} // namespace hk
