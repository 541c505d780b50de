// What the game costs as a player's machine runs it: a start, and a run through all five worlds that is drawn at
// 60 frames a second, then the same run again undrawn. docs/performance.md explains the figures.
//
// Each measurement runs in a process of its own, so that none inherits another's heap, threads or caches.
#include "app/application.h"
#include "drive/game_state.h"
#include "drive/player/campaign.h"
#include "drive/rehearsal.h"
#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/render/display.h"
#include "engine/scene/scenes.h"
#include "game/data/database.h"
#include "game/run/scene_names.h"
#include "platform/folders.h"

#include <CLI/CLI.hpp>
#include <fcntl.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <numeric>
#include <regex>
#include <sstream>
#include <thread>

extern char** environ;

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using Stopwatch = std::chrono::steady_clock;

constexpr Stopwatch::duration kFrame = 16'666'667ns;
constexpr Stopwatch::duration kBackgroundFrame = 200ms;
constexpr int kBackgroundFrames = 50;
constexpr int kBusyWorld = 3;
/// Frames this close to a change of scene belong to the change, not to play.
constexpr int kFramesOfASceneChange = 60;
constexpr int kFirstFrameStarts = 7;
constexpr std::size_t kFramesBetweenSamples = 10;
constexpr std::uint64_t kSeed = 3;

/// Five short worlds whose portals cost nothing, and in which no enemy or ground slows the hero much, so that the
/// fair player sees them all in one run. The third is long: it is the busy stretch that is measured.
const std::vector<std::pair<std::string, std::string>> kTuning{
    {R"(portalsDistancesPosition\[0\])", "150"},
    {R"(portalsDistancesPosition\[1\])", "300"},
    {R"(portalsDistancesPosition\[2\])", "900"},
    {R"(portalsDistancesPosition\[3\])", "1050"},
    {R"(portalsDistancesPosition\[4\])", "1200"},
    {"maxSpeed", "200"},
    {"difficultyMultiplicatorPerMap", "1"},
    {R"(portalShield_\w+|bubbleSpeedCharReduction|speedGroundPenalty|\w+EnemyPenaltySpeed)", "0"},
};

double Seconds(Stopwatch::duration duration)
{
    return std::chrono::duration<double>(duration).count();
}

double ThreadCpuSeconds()
{
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

/// User and system time of every thread of this process.
double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// A field of /proc/self/status, in MiB.
double StatusMebibytes(std::string_view field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) {
            return std::stod(line.substr(field.size() + 1)) / 1024;
        }
    }
    return 0;
}

double Percentile(std::vector<double> values, double fraction)
{
    if (values.empty()) {
        return 0;
    }
    std::ranges::sort(values);
    return values[std::min(values.size() - 1, static_cast<std::size_t>(fraction * static_cast<double>(values.size())))];
}

double Mean(const std::vector<double>& values)
{
    return values.empty() ? 0 : std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

double Median(std::vector<double> values)
{
    return Percentile(std::move(values), 0.5);
}

std::string ReadFile(const std::filesystem::path& file)
{
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

void WriteTuning(const std::filesystem::path& assets)
{
    const std::string name = "CSV/DVHData.csv";
    std::string text = ReadFile(hk::Folders::Locate({}, {}).assets / name);
    for (const auto& [rows, value] : kTuning) {
        const std::regex pattern(fmt::format("\n({}),[^,]*", rows));
        if (!std::regex_search(text, pattern)) {
            throw std::runtime_error(fmt::format("{} has no row like {}", name, rows));
        }
        text = std::regex_replace(text, pattern, fmt::format("\n$1,{}", value));
    }
    std::filesystem::create_directories((assets / name).parent_path());
    std::ofstream(assets / name) << text;
}

/// A player who has seen every tutorial and finished twenty runs.
void PrepareProfile()
{
    constexpr int kFinishedRuns = 20;
    hk::Prefs().SetInt("comicShown", 1);
    hk::Prefs().SetInt("policyShown", 1);
    hk::Prefs().SetInt("FirstTime", 0);
    hk::Prefs().SetInt("allowDataCollection", 0);
    for (const auto tutorial : hk::EnumValues<hk::DataBase::Tutorials>()) {
        hk::DataBase::SetTutorialDone(tutorial);
    }
    for (int run = 0; run < kFinishedRuns; ++run) {
        hk::DataBase::IncreaseGamesPlayed();
        hk::DataBase::IncreaseGamesSessionsFullyCompleted();
    }
}

struct Frame {
    /// From the frame's start until it is shown, and the main thread's CPU time for that; a busy machine makes the
    /// first longer than the second.
    double work = 0;
    double mainCpu = 0;
    /// The CPU time of the whole process, from the previous frame's end to this one's.
    double cpu = 0;
    std::string scene;
    std::string view;
    int world = 0;
    bool inBackground = false;
    /// Sampled now and then.
    double anonymousMiB = 0;
};

/// The frames of one campaign run from the opening, drawn or not.
std::vector<Frame> PlayRun(const std::filesystem::path& folder, bool drawn, json& summary)
{
    // The overlay's folder is not called "assets", so that a run given the source tree as its folder cannot write over
    // the game's own tuning.
    WriteTuning(folder / "tuning");
    // The frames leave the profile to its writer, as the game does, so that a slow disk shows where it would.
    hk::Rehearsal game({.dataDir = folder / "data",
                        .seed = kSeed,
                        .assets = folder / "tuning",
                        .locale = "en_US",
                        .waitForEachSave = false});
    PrepareProfile();
    if (drawn) {
        game.App().GetEngine().SetWindow(std::make_unique<hk::Display>(hk::Display::Options{.offscreen = true}));
    }

    std::vector<Frame> frames;
    double peakAnonymous = 0;
    Stopwatch::time_point due = Stopwatch::now();
    double cpuBefore = CpuSeconds();
    game.wrapFrame = [&](const std::function<void()>& frame) {
        const Stopwatch::time_point start = Stopwatch::now();
        const double threadStart = ThreadCpuSeconds();
        frame();
        const double mainCpu = ThreadCpuSeconds() - threadStart;
        const Stopwatch::time_point end = Stopwatch::now();
        const bool inBackground = game.App().GetEngine().IsInBackground();
        const double cpu = CpuSeconds();
        const json world = hk::StateField(game, "world");
        frames.push_back({Seconds(end - start), mainCpu, cpu - std::exchange(cpuBefore, cpu), hk::Scenes::Current(),
                          hk::CurrentViewName(), world.is_number() ? world.get<int>() : 0, inBackground});
        frames.back().anonymousMiB = frames.size() % kFramesBetweenSamples == 0 || frames.size() == 1
                                         ? StatusMebibytes("RssAnon:")
                                         : frames[frames.size() - 2].anonymousMiB;
        peakAnonymous = std::max(peakAnonymous, frames.back().anonymousMiB);
        if (drawn) {
            // As the game's own loop does: frames on time are all equally long; only a late one stretches.
            due = std::max(due + (inBackground ? kBackgroundFrame : kFrame), Stopwatch::now());
            std::this_thread::sleep_until(due);
        }
    };

    game.Start();
    const hk::RunRecord run = hk::Campaign(game).PlayRun();
    summary["run"] = run;
    summary["peakMiB"] = StatusMebibytes("VmHWM:");
    summary["peakAnonymousMiB"] = peakAnonymous;
    if (drawn) {
        const std::size_t before = frames.size();
        game.Send({hk::InputEvent::Kind::FocusLost});
        // The rehearsal's clock runs at 60 frames a second, whatever the pace.
        game.Wait(kBackgroundFrames / 60.0);
        double cpu = 0;
        for (std::size_t i = before + 1; i < frames.size(); ++i) {
            cpu += frames[i].cpu;
        }
        const auto backgroundFrames = static_cast<double>(frames.size() - before - 1);
        summary["backgroundCpuPerSecond"] = cpu / (backgroundFrames * Seconds(kBackgroundFrame));
    }
    if (game.Faults() > 0) {
        throw std::runtime_error(fmt::format("the game logged {} faults", game.Faults()));
    }
    return frames;
}

/// Marks the frames that belong to a change of scene.
std::vector<bool> SceneChanges(const std::vector<Frame>& frames)
{
    std::vector<bool> marked(frames.size());
    for (std::size_t i = 1; i < frames.size(); ++i) {
        if (frames[i].scene != frames[i - 1].scene) {
            const std::size_t end = std::min(frames.size(), i + kFramesOfASceneChange);
            for (std::size_t j = i - 1; j < end; ++j) {
                marked[j] = true;
            }
        }
    }
    return marked;
}

void WriteFrames(const std::vector<Frame>& frames, const std::filesystem::path& file)
{
    std::ofstream out(file);
    out << "frame,work_ms,main_cpu_ms,cpu_ms,scene,view,world,background,anonymous_mib\n";
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const Frame& frame = frames[i];
        out << fmt::format("{},{:.3f},{:.3f},{:.3f},{},{},{},{},{:.1f}\n", i, frame.work * 1e3, frame.mainCpu * 1e3,
                           frame.cpu * 1e3, frame.scene, frame.view, frame.world, frame.inBackground ? 1 : 0,
                           frame.anonymousMiB);
    }
}

json Summarise(const std::vector<Frame>& frames)
{
    const std::vector<bool> sceneChange = SceneChanges(frames);
    std::vector<double> busyWork;
    std::vector<double> busyMainCpu;
    std::vector<double> busyCpu;
    double longestInPlay = 0;
    double longestAtSceneChange = 0;
    int worldsSeen = 0;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const Frame& frame = frames[i];
        const bool inPlay = frame.scene == hk::scenes::kRun && frame.view == "GameView" && !frame.inBackground;
        if (sceneChange[i]) {
            longestAtSceneChange = std::max(longestAtSceneChange, frame.work);
        } else if (inPlay) {
            longestInPlay = std::max(longestInPlay, frame.work);
        }
        if (inPlay && frame.world == kBusyWorld) {
            busyWork.push_back(frame.work);
            busyMainCpu.push_back(frame.mainCpu);
            busyCpu.push_back(frame.cpu);
        }
        worldsSeen = std::max(worldsSeen, frame.world);
    }
    return {{"frames", frames.size()},
            {"busyFrames", busyWork.size()},
            {"worldsSeen", worldsSeen},
            {"busyMeanMs", Mean(busyWork) * 1e3},
            {"busyP99Ms", Percentile(busyWork, 0.99) * 1e3},
            {"busyMaxMs", Percentile(busyWork, 1) * 1e3},
            {"busyCpuMs", Mean(busyCpu) * 1e3},
            {"busyMainCpuP99Ms", Percentile(busyMainCpu, 0.99) * 1e3},
            {"longestInPlayMs", longestInPlay * 1e3},
            {"longestAtSceneChangeMs", longestAtSceneChange * 1e3}};
}

/// The real game's start, up to its first frame, which it reports on `signal`.
void ShowFirstFrame(const std::filesystem::path& dataDir, int signal)
{
    hk::Application::Options options;
    options.platform.dataDir = dataDir;
    options.platform.useDesktop = true;
    options.engine.audio = hk::AudioOutput::Speakers;
    hk::log::SetThreshold(hk::log::Level::Warning);
    hk::Application application(options);
    application.GetEngine().SetWindow(
        std::make_unique<hk::Display>(hk::Display::Options{.offscreen = true, .title = "Hollowkite", .icon = "icon"}));
    hk::Scenes::Load(hk::scenes::kOpening);
    application.RunFrame(1.0F / 60);
    const char done = 1;
    if (write(signal, &done, 1) != 1) {
        throw std::runtime_error("cannot report the first frame");
    }
}

/// Starts this program again with `arguments`, and gives the time until it wrote to the pipe that it is handed.
/// Its log goes to `log`, and is shown when it fails.
double RunChild(const std::vector<std::string>& arguments, bool withSignal, const std::filesystem::path& log)
{
    std::array<int, 2> pipe{-1, -1};
    if (withSignal && ::pipe(pipe.data()) != 0) {
        throw std::runtime_error("cannot make a pipe");
    }
    std::vector<std::string> words{"/proc/self/exe"};
    words.insert(words.end(), arguments.begin(), arguments.end());
    if (withSignal) {
        words.insert(words.end(), {"--signal", std::to_string(pipe[1])});
    }
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions{};
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const Stopwatch::time_point start = Stopwatch::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        throw std::runtime_error("cannot start the benchmark again");
    }
    double seconds = 0;
    if (withSignal) {
        close(pipe[1]);
        char done = 0;
        const bool signalled = read(pipe[0], &done, 1) == 1;
        seconds = Seconds(Stopwatch::now() - start);
        close(pipe[0]);
        if (!signalled) {
            seconds = -1;
        }
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || seconds < 0) {
        throw std::runtime_error(fmt::format("{} failed:\n{}", fmt::join(arguments, " "), ReadFile(log)));
    }
    return seconds;
}

json RunPass(const std::string& pass)
{
    const hk::TemporaryFolder folder;
    RunChild({"--pass", pass, "--folder", folder.Path().string()}, false, folder.Path() / "log.txt");
    return json::parse(ReadFile(folder.Path() / "summary.json"));
}

std::uintmax_t InstalledBytes(const std::filesystem::path& prefix)
{
    std::uintmax_t bytes = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(prefix)) {
        if (entry.is_regular_file() && !entry.is_symlink()) {
            bytes += entry.file_size();
        }
    }
    return bytes;
}

std::string Figures(const std::vector<double>& values, int decimals)
{
    std::vector<std::string> each;
    for (const double value : values) {
        each.push_back(fmt::format("{:.{}f}", value, decimals));
    }
    return fmt::format("{:.{}f} ({})", Median(values), decimals, fmt::join(each, ", "));
}

void Report(int repeats, const std::filesystem::path& installed)
{
    const hk::TemporaryFolder folder;
    // The first start makes the profile; the player's every later start is what counts.
    const std::vector<std::string> start{"--pass", "first-frame", "--folder", (folder.Path() / "data").string()};
    const std::filesystem::path log = folder.Path() / "log.txt";
    RunChild(start, true, log);
    std::vector<double> firstFrame;
    for (int repeat = 0; repeat < kFirstFrameStarts; ++repeat) {
        firstFrame.push_back(RunChild(start, true, log));
    }

    std::vector<json> drawn;
    std::vector<json> logic;
    for (int repeat = 0; repeat < repeats; ++repeat) {
        drawn.push_back(RunPass("drawn"));
        logic.push_back(RunPass("logic"));
    }
    const auto each = [](const std::vector<json>& passes, std::string_view field) {
        std::vector<double> values;
        for (const json& pass : passes) {
            values.push_back(pass.at(field).get<double>());
        }
        return values;
    };

    const json& run = drawn.front().at("run");
    fmt::print("The run: {} worlds seen, {:.0f} far; {} frames drawn, {} of them in world {}\n",
               drawn.front().at("worldsSeen").get<int>(), run.at("distance").get<double>(),
               drawn.front().at("frames").get<int>(), drawn.front().at("busyFrames").get<int>(), kBusyWorld);
    fmt::print("Each figure is the median, with every measurement after it.\n\n");
    fmt::print("| | Measured | At most |\n|---|---|---|\n");
    fmt::print("| Start to first frame, s | {} | 0.45 |\n", Figures(firstFrame, 3));
    fmt::print("| Peak memory, after all five worlds, MiB | {} | 180 |\n", Figures(each(drawn, "peakMiB"), 0));
    fmt::print("| CPU for a frame, all threads, ms | {} | 17 |\n", Figures(each(drawn, "busyCpuMs"), 1));
    fmt::print("| A frame's work before its wait, 99th percentile, ms | {} | 16.7 |\n",
               Figures(each(drawn, "busyP99Ms"), 1));
    fmt::print("| Longest stall in play, world changes included, ms | {} | 50 |\n",
               Figures(each(drawn, "longestInPlayMs"), 1));
    fmt::print("| Longest stall at a scene change, ms | {} | 150 |\n",
               Figures(each(drawn, "longestAtSceneChangeMs"), 1));
    fmt::print("| A frame's logic, not drawn, mean, ms | {} | 0.15 |\n", Figures(each(logic, "busyMeanMs"), 3));
    if (!installed.empty()) {
        const double mebibytes = static_cast<double>(InstalledBytes(installed)) / (1 << 20);
        fmt::print("| Installed size, MiB | {:.1f} | 25 |\n", mebibytes);
    }
    std::vector<double> background = each(drawn, "backgroundCpuPerSecond");
    std::ranges::transform(background, background.begin(), [](double seconds) { return seconds * 1e3; });
    fmt::print("\nAlso, in the same runs:\n");
    fmt::print("- peak anonymous memory, without the pages of system libraries, MiB: {}\n",
               Figures(each(drawn, "peakAnonymousMiB"), 0));
    fmt::print("- a frame's main-thread CPU in world {}, 99th percentile, ms: {}\n", kBusyWorld,
               Figures(each(drawn, "busyMainCpuP99Ms"), 1));
    fmt::print("- a drawn frame's work in world {}, mean, ms: {}\n", kBusyWorld, Figures(each(drawn, "busyMeanMs"), 1));
    fmt::print("- CPU for a second in the background, all threads, ms: {}\n", Figures(background, 0));
}

} // namespace

int main(int argc, char** argv)
try {
    hk::Display::SetUpHeap();
    std::string pass;
    std::filesystem::path folder;
    std::filesystem::path installed;
    int signal = -1;
    int repeats = 3;

    CLI::App arguments("Measures Hollowkite at 1280x720: its start, and a run of all five worlds, drawn and not.");
    arguments.add_option("--installed", installed, "Also weigh the game installed under this prefix")->type_name("DIR");
    arguments.add_option("--repeat", repeats, "How many times to play the run")->check(CLI::Range(1, 20));
    arguments.add_option("--pass", pass)->group("")->check(CLI::IsMember({"drawn", "logic", "first-frame"}));
    arguments.add_option("--folder", folder)->group("");
    arguments.add_option("--signal", signal)->group("");
    CLI11_PARSE(arguments, argc, argv);

    // A pass writes what it makes into its folder (a profile, and for a run its tuning and its figures), so it has to
    // be given one: the current folder may be the source tree.
    if (!pass.empty() && folder.empty()) {
        throw std::runtime_error("--pass needs --folder DIR, a folder for what the pass writes");
    }
    if (pass.empty()) {
        Report(repeats, installed);
    } else if (pass == "first-frame") {
        ShowFirstFrame(folder, signal);
    } else {
        hk::log::SetThreshold(hk::log::Level::Warning);
        json summary;
        const std::vector<Frame> frames = PlayRun(folder, pass == "drawn", summary);
        summary.update(Summarise(frames));
        WriteFrames(frames, folder / "frames.csv");
        std::ofstream(folder / "summary.json") << summary.dump(2);
    }
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "game-benchmark: {}\n", error.what());
    return 1;
}
