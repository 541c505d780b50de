#include "engine/render/display.h"
#include "scenarios/scenario.h"

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace hk {
namespace {

using DrawnGame = Scenario;

/// How much of the code of the library that the software renderer builds its code with is resident, from the system's
/// list of mappings; nothing where the renderer has no such library.
std::optional<std::size_t> ResidentCompilerCode()
{
    std::ifstream list("/proc/self/smaps");
    std::optional<std::size_t> resident;
    bool inside = false;
    for (std::string line; std::getline(list, line);) {
        std::istringstream words(line);
        std::string first;
        std::string permissions;
        words >> first;
        if (first.find('-') != std::string::npos && !first.ends_with(':')) {
            std::string skipped;
            std::string path;
            words >> permissions >> skipped >> skipped >> skipped;
            std::getline(words >> std::ws, path);
            inside = permissions == "r-xp" && std::filesystem::path(path).filename().string().starts_with("libLLVM");
        } else if (inside && first == "Rss:") {
            std::size_t kibibytes = 0;
            words >> kibibytes;
            resident = resident.value_or(0) + kibibytes * 1024;
        }
    }
    return resident;
}

TEST_F(DrawnGame, TheRendererBuildsItsCodeInTheOpeningAndItsCompilerRunsNoMore)
{
    SkipTutorials();
    // What is checked is how the software renderer builds its code. A graphics card's driver may map the same
    // library and compile with it at times of its own, so the software renderer is asked for wherever the test runs.
    constexpr const char* kSoftware = "LIBGL_ALWAYS_SOFTWARE";
    const char* const asked = std::getenv(kSoftware);
    const std::optional<std::string> before = asked ? std::optional<std::string>(asked) : std::nullopt;
    setenv(kSoftware, "1", 1);
    Play().App().GetEngine().SetWindow(std::make_unique<Display>(Display::Options{.offscreen = true}));
    if (before) {
        setenv(kSoftware, before->c_str(), 1);
    } else {
        unsetenv(kSoftware);
    }
    Do("wait 1");
    if (!ResidentCompilerCode()) {
        GTEST_SKIP() << "the renderer here builds no code with that library";
    }
    EXPECT_EQ(ResidentCompilerCode(), 0) << "the compiler's code was not handed back once the renderer was prepared";

    // Every kind of drawing: the splash screen's fade, the menu, and a run with its pictures, washes and words.
    Do("until scene SceneUIGame 10\nwait 1\npress Play\nuntil scene MainScene 5\nplay 10");
    EXPECT_EQ(ResidentCompilerCode(), 0) << "the renderer built code for a state that it had not been prepared for";
}

} // namespace
} // namespace hk
