/*
 * Runs the game frame by frame on a clock that is moved by hand, and plays it with input events of
 * its own. Input goes through Send, which queues one event with the engine and then steps a frame,
 * so a plain tap takes two frames. Waiting is stepping too, and whatever steps or sends starts the
 * game first if need be. The search for controls gives points as fractions from the top left, the
 * same form that Tap takes.
 */
#include "drive/rehearsal.h"

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "game/run/scene_names.h"

namespace hk {
namespace {

Application::Options ApplicationOptions(const Rehearsal::Options& options, std::shared_ptr<Clock> clock)
{
    // The platform shares the very clock that Step advances, so both see the same time.
    Application::Options made{
        .platform = {.dataDir = options.dataDir,
                     .throwaway = options.dataDir.empty(),
                     .offline = options.offline,
                     .clock = std::move(clock),
                     .locale = options.locale},
        .engine = {.seed = options.seed, .screenSize = Screen::Fit(options.size), .audio = options.audio}};
    if (!options.assets.empty()) {
        made.engine.assetFolders.push_back(options.assets);
    }
    return made;
}

/// Turns a fraction from the top left into pixels from the bottom left.
Vec2 ToPixels(Vec2 fraction)
{
    // On a screen of 800 by 600, (0.25, 0.1) becomes (200, 540).
    return Vec2(fraction.x, 1 - fraction.y) * Screen::Size();
}

std::optional<UsableControl> AsUsable(const Control& control)
{
    Node& node = control.GetNode();
    const Vec3 center = node.TransformPoint(Vec3(node.LocalRect().Center(), 0));
    const Vec2 pixels = CameraView::Interface().WorldToScreen(center);
    // The hit test must give back this very node: if another control covers its middle, a tap
    // there would go to the other.
    if (!control.IsUsable() || !Rect{{}, Screen::Size()}.Contains(pixels) || ControlNodeAt(pixels) != &node) {
        return std::nullopt;
    }
    const Vec2 fraction = pixels / Screen::Size();
    return UsableControl{&node, {fraction.x, 1 - fraction.y}};
}

} // namespace

// Members are initialized in the order of their declaration, so the clock has to be declared
// before the application, whose options take a share in it.
Rehearsal::Rehearsal(const Options& options)
    : clock(std::make_shared<ManualClock>(options.clock.value_or(SystemClock().Now()))),
      faultsBefore(log::FaultCount()), application(ApplicationOptions(options, clock)), dice(options.seed << 32U),
      firstScene(options.scene.empty() ? scenes::kOpening : options.scene),
      frameSeconds(1.0F / static_cast<float>(options.fps)), waitForEachSave(options.waitForEachSave)
{
}

int Rehearsal::Faults() const
{
    return log::FaultCount() - faultsBefore;
}

void Rehearsal::Start()
{
    // The count also tells whether the game has begun. It goes up before the frame runs, so a
    // Start from within that frame does not load the scene again.
    if (frames == 0) {
        Scenes::Load(firstScene);
        ++frames;
        RunFrame();
    }
}

void Rehearsal::Step()
{
    Start();
    ++frames;
    clock->Advance(frameSeconds);
    RunFrame();
}

void Rehearsal::RunFrame()
{
    const auto frame = [this] {
        application.RunFrame(frameSeconds);
        if (waitForEachSave) {
            application.GetPlatform().Save();
        }
    };
    // A wrapper has to call the function it is given, or the frame's work is not done.
    if (wrapFrame) {
        wrapFrame(frame);
    } else {
        frame();
    }
}

void Rehearsal::Wait(double seconds)
{
    WaitUntil([] { return false; }, seconds);
}

bool Rehearsal::WaitUntil(const std::function<bool()>& condition, double seconds)
{
    Start();
    // The condition is checked before the first step and again after the last: half a second at 60
    // frames a second allows 30 steps and 31 checks. One that holds at once costs no step.
    for (int left = RoundToInt(seconds / frameSeconds); !condition(); --left) {
        if (left <= 0) {
            return false;
        }
        Step();
    }
    return true;
}

void Rehearsal::Send(const InputEvent& event)
{
    Start();
    application.GetEngine().Send(event);
    Step();
}

void Rehearsal::Down(Vec2 point)
{
    // Kept for Up, which lifts the finger where it was last put.
    finger = ToPixels(point);
    // A finger that is down already drags.
    Send({std::exchange(isDown, true) ? InputEvent::Kind::Move : InputEvent::Kind::Down, finger});
}

void Rehearsal::Up()
{
    isDown = false;
    Send({InputEvent::Kind::Up, finger});
}

void Rehearsal::Tap(Vec2 point)
{
    // Without this, Down would send a drag instead of a fresh press.
    if (isDown) {
        Up();
    }
    Down(point);
    Up();
}

void Rehearsal::Key(char key)
{
    Send({.kind = InputEvent::Kind::KeyDown, .key = key});
    Send({.kind = InputEvent::Kind::KeyUp, .key = key});
}

std::vector<UsableControl> Rehearsal::UsableControls()
{
    std::vector<UsableControl> usable;
    for (const Control* control : Node::AllOfType<Control>()) {
        // Keeps a node with several controls from being listed twice. Only the last entry is
        // compared, so this relies on a node's controls coming one after another.
        const bool isListed = !usable.empty() && usable.back().node == &control->GetNode();
        if (const std::optional<UsableControl> found = isListed ? std::nullopt : AsUsable(*control)) {
            usable.push_back(*found);
        }
    }
    return usable;
}

std::optional<UsableControl> Rehearsal::FindUsable(std::string_view name)
{
    // The leading slash makes whole names match: "Close" finds "Window/Close" but not
    // "Window/AutoClose".
    const std::string ending = fmt::format("/{}", name);
    for (const Control* control : Node::AllOfType<Control>()) {
        if (("/" + control->GetNode().Path()).ends_with(ending)) {
            // A match that cannot be used does not end the search, as a later one with the same
            // ending may be usable.
            if (const std::optional<UsableControl> found = AsUsable(*control)) {
                return found;
            }
        }
    }
    return std::nullopt;
}

bool Rehearsal::Press(std::string_view name)
{
    Start();
    const std::optional<UsableControl> control = FindUsable(name);
    if (control) {
        Tap(control->point);
    }
    return control.has_value();
}

} // namespace hk
