#include "app/application.h"
#include "app/failure_notice.h"
#include "engine/core/log.h"
#include "engine/render/display.h"
#include "engine/scene/scenes.h"
#include "game/run/scene_names.h"
#include "platform/desktop.h"

#include <CLI/CLI.hpp>
#include <fmt/ranges.h>

#include <chrono>
#include <random>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// Some rules count frames, so there are never more than sixty a second.
constexpr Clock::duration kFrame = 16'666'667ns;
constexpr Clock::duration kBackgroundFrame = 200ms;

void Run(hk::Application& application)
{
    hk::Engine& engine = application.GetEngine();
    Clock::time_point due = Clock::now();
    Clock::duration elapsed = kFrame;
    while (!engine.TakeQuitRequest()) {
        application.RunFrame(std::chrono::duration<float>(elapsed).count());
        if (hk::Scenes::Current().empty()) {
            throw std::runtime_error("the first scene does not load");
        }
        // Frames on time are all equally long; only a late one stretches.
        const Clock::time_point next =
            std::max(due + (engine.IsInBackground() ? kBackgroundFrame : kFrame), Clock::now());
        elapsed = next - std::exchange(due, next);
        std::this_thread::sleep_until(due);
    }
}

/// Plays until the player leaves. What ends the game before that, or goes wrong as it stops, is also shown in a
/// window, for a player who started it from the desktop and sees no log: all of it in one, what ended the game first.
int Play(const hk::Application::Options& options, hk::Vec2 windowSize, bool fullscreen)
{
    bool left = false;
    hk::Words words;
    const std::vector<std::string> problems = hk::PlayToTheEnd(
        options,
        [&](hk::Application& application) {
            application.GetEngine().SetWindow(
                std::make_unique<hk::Display>(hk::Display::Options{.width = hk::ToInt(windowSize.x),
                                                                   .height = hk::ToInt(windowSize.y),
                                                                   .fullscreen = fullscreen,
                                                                   .title = "Hollowkite",
                                                                   .icon = "icon"}));
            hk::Scenes::Load(hk::scenes::kOpening);
            Run(application);
            left = true;
        },
        &words);
    if (problems.empty()) {
        return 0;
    }
    for (const std::string& problem : problems) {
        fmt::print(stderr, "hollowkite: {}\n", problem);
    }
    // A player who chose to leave is not told that the game could not go on.
    hk::Desktop::ShowEnding(words.Title(left), fmt::format("{}", fmt::join(problems, "\n\n")));
    return 1;
}

/// Says what is wrong with the command line where the player will see it, from a terminal or from the desktop.
int RefuseTheOptions(const std::string& reason)
{
    fmt::print(stderr, "hollowkite: {}\nRun with --help for more information.\n", reason);
    hk::Desktop::ShowEnding(hk::Words().Title(false), hk::TellThePlayer(hk::Failure::Options, reason));
    return 1;
}

} // namespace

int main(int argc, char** argv)
try {
    hk::Display::SetUpHeap();
    hk::Application::Options options;
    std::string size = "1280x720";
    bool fullscreen = false;

    CLI::App arguments("Hollowkite: jump, smash and bounce across five worlds to rescue your dog.");
    arguments.add_option("--data-dir", options.platform.dataDir, "Keep the profile, settings and cache in this folder")
        ->type_name("DIR");
    arguments.add_option("--size", size, "The window's size")->type_name("WxH");
    arguments.add_flag("--fullscreen", fullscreen, "Fill the screen");
    arguments.add_flag("--offline", options.platform.offline, "Play as if there were no network");
    hk::Vec2 windowSize;
    try {
        arguments.parse(argc, argv);
        windowSize = hk::ParseScreenSize(size);
    } catch (const CLI::Success& asked) {
        return arguments.exit(asked);
    } catch (const CLI::ParseError& error) {
        return RefuseTheOptions(error.what());
    } catch (const std::runtime_error& error) {
        // A size that the parser took as a text, but that is no size.
        return RefuseTheOptions(error.what());
    }
    options.platform.useDesktop = true;
    options.engine.seed = std::random_device()();
    options.engine.audio = hk::AudioOutput::Speakers;
    hk::log::SetThreshold(hk::log::Level::Warning);
    return Play(options, windowSize, fullscreen);
} catch (const std::exception& error) {
    fmt::print(stderr, "hollowkite: {}\n", error.what());
    return 1;
}
