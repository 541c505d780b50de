#include "app/application.h"

#include "app/failure_notice.h"
#include "engine/core/log.h"
#include "engine/core/parse.h"
#include "engine/core/ref.h"
#include "platform/folders.h"
#include "platform/library_code.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace hk {
namespace {

/// The library with which the software renderer builds the code for each drawing state. Loading it runs code from
/// all over it, so that nearly all of its code is resident from the start, some 45 MiB, while after the states have
/// been drawn in, hardly any of it runs again.
constexpr std::string_view kRendererCompiler = "libLLVM";

Engine::Options OverShippedAssets(Engine::Options options, const Platform& platform)
{
    options.assetFolders.insert(options.assetFolders.begin(), platform.GetFolders().assets);
    return options;
}

} // namespace

Application::Application(const Options& options)
    : platform(options.platform), engine(OverShippedAssets(options.engine, platform))
{
}

Application::~Application()
{
    for (const std::string& problem : End()) {
        log::Error("{}", problem);
    }
}

std::vector<std::string> Application::End(const Words& words)
{
    std::vector<std::string> problems;
    if (std::exchange(ended, true)) {
        return problems;
    }
    const auto step = [&problems, &words](const auto& call) {
        try {
            call();
        } catch (...) {
            problems.push_back(TellThePlayer(std::current_exception(), words));
        }
    };
    if (cutShort) {
        step([this] { engine.AnnounceCutShort(); });
    }
    step([this] { engine.AnnounceQuit(); });
    step([this] { engine.Stop(); });
    step([this, &problems, &words] {
        // An error that the writer met on its own thread comes out of the next save before that save has written
        // anything. What failed was put back, so a second try stores it with the rest, and the player hears only of
        // what is then still lost; the error itself is ours, and logged.
        std::optional<std::string> fault;
        for (int attempt = 0; attempt < 2; ++attempt) {
            try {
                if (!platform.Save()) {
                    const Failure failure = Prefs().ProfileIsGone() ? Failure::SavingProfileGone : Failure::Saving;
                    problems.push_back(TellThePlayer(failure, Prefs().WhyCannotSave(), words));
                }
                return;
            } catch (const std::exception& error) {
                log::Fault("Saving went wrong: {}", error.what());
                fault = fault.value_or(error.what());
            }
        }
        problems.push_back(TellThePlayer(Failure::SavingFault, *fault, words));
    });
    return problems;
}

void Application::RunFrame(float seconds)
{
    try {
        Guarded(nullptr, [this] { platform.Update(); });
        engine.RunFrame(seconds);
        if (!compilerHandedBack && engine.HasPreparedRenderer()) {
            compilerHandedBack = true;
            const std::size_t bytes = HandBackLibraryCode(kRendererCompiler);
            log::Note("The renderer's compiler handed back {:.1f} MiB of its code",
                      static_cast<double>(bytes) / (1 << 20));
        }
        platform.SetInBackground(engine.IsInBackground());
        platform.Commit();
    } catch (...) {
        cutShort = true;
        throw;
    }
}

std::vector<std::string> PlayToTheEnd(const Application::Options& options,
                                      const std::function<void(Application&)>& play, Words* words)
{
    std::vector<std::string> problems;
    std::optional<Application> application;
    std::exception_ptr failure;
    try {
        application.emplace(options);
        play(*application);
    } catch (...) {
        failure = std::current_exception();
    }
    // The player's texts are read while the game is still there to read them.
    const Words told = application ? Words::OfThePlayer() : Words();
    if (failure) {
        problems.push_back(TellThePlayer(failure, told));
    }
    if (application) {
        std::ranges::move(application->End(told), std::back_inserter(problems));
    }
    if (words != nullptr) {
        *words = told;
    }
    return problems;
}

Vec2 ParseScreenSize(const std::string& text)
{
    constexpr int kSmallest = 160;
    constexpr int kLargest = 8192;
    const std::vector<std::string_view> sides = Split(text, 'x');
    const int width = ParseInt(sides.front()).value_or(0);
    const int height = ParseInt(sides.back()).value_or(0);
    if (sides.size() != 2 || std::min(width, height) < kSmallest || std::max(width, height) > kLargest) {
        throw std::runtime_error(
            fmt::format("--size: expected WIDTHxHEIGHT, each from {} to {}, not \"{}\"", kSmallest, kLargest, text));
    }
    return {width, height};
}

} // namespace hk
