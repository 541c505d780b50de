#include "app/application.h"

#include "engine/core/log.h"
#include "engine/core/parse.h"
#include "engine/core/ref.h"
#include "platform/folders.h"

#include <stdexcept>

namespace hk {
namespace {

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
    engine.AnnounceQuit();
    platform.Save();
}

void Application::RunFrame(float seconds)
{
    Guarded(nullptr, [this] { platform.Update(); });
    engine.RunFrame(seconds);
    platform.SetInBackground(engine.IsInBackground());
    platform.Commit();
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
