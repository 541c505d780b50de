/*
 * Runs a script of driver commands against the game and prints one JSON answer for each. The
 * options are parsed and checked before the driver is made. The script then comes from a file or
 * from standard input, and is read line by line until it ends or an asset proves broken. Exit code
 * 0 needs a driver that succeeded, a clean end of the game and no new faults in the log, shutdown
 * included.
 */
#include "drive/driver.h"
#include "engine/core/log.h"
#include "engine/core/parse.h"
#include "engine/render/display.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <iostream>

namespace {

/// Stops at the first broken asset, since the game cannot go on from it.
void RunScript(hk::Driver& driver, std::istream& script, std::string_view name)
{
    int number = 0;
    // The asset is checked before the read, so no further line is taken from the input once one is
    // broken.
    for (std::string line; driver.BrokenAsset().empty() && std::getline(script, line);) {
        // Blank lines and # comments count too, so that the number in an error matches the line in
        // the script.
        ++number;
        if (const std::string_view command = hk::Trim(line); !command.empty() && !command.starts_with('#')) {
            nlohmann::json answer = driver.Execute(command);
            if (answer.contains("error")) {
                answer["error"] = fmt::format("{}:{}: {}", name, number, answer["error"].get<std::string>());
            }
            // An indent of -1 keeps each answer on one line, and invalid UTF-8 is replaced where
            // dump would otherwise throw. std::endl flushes, so a program at the other end of a
            // pipe gets each answer before it sends its next command.
            std::cout << answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << std::endl;
        }
    }
}

} // namespace

int main(int argc, char** argv)
try {
    hk::Display::SetUpHeap();
    hk::Rehearsal::Options options;
    std::string size = "1280x720";
    std::string clock;
    std::string scriptFile;

    CLI::App arguments("Plays Hollowkite from a script, without a window; docs/driver.md lists the commands.");
    arguments.add_option("--data-dir", options.dataDir, "Keep the profile here, not in a throwaway folder")
        ->type_name("DIR");
    arguments.add_option("--seed", options.seed, "The same seed and script give the same game")->type_name("N");
    arguments.add_option("--size", size, "The screen's size")->type_name("WxH");
    arguments.add_option("--fps", options.fps, "Frames a second")->type_name("N")->check(CLI::Range(1, 60));
    arguments.add_option("--clock", clock, "The wall clock at the start")->type_name("2021-03-10T12:00:00");
    arguments.add_option("--scene", options.scene, "Start in this scene")->type_name("NAME");
    arguments.add_option("--assets", options.assets, "Files here replace the shipped ones")
        ->check(CLI::ExistingDirectory);
    arguments.add_flag("--offline", options.offline, "Start without a network");
    arguments.add_option("SCRIPT", scriptFile, "The commands; standard input by default")->check(CLI::ExistingFile);
    // This macro returns from main by itself, both for --help and for arguments that do not parse.
    CLI11_PARSE(arguments, argc, argv);

    options.size = hk::ParseScreenSize(size);
    options.clock = hk::DateTime::Parse(clock);
    // Without --clock the text is empty and options.clock may stay unset; only a text that was
    // given and not understood is an error.
    if (!clock.empty() && !options.clock) {
        throw std::runtime_error(fmt::format("--clock: expected a moment like 2021-03-10T12:00:00, not \"{}\"", clock));
    }
    std::ifstream script(scriptFile);
    // Opening an empty name fails as well, so the name is tested first; the stream is then simply
    // not used.
    if (!scriptFile.empty() && !script) {
        throw std::runtime_error(scriptFile + ": cannot be read");
    }

    // Taken before the driver exists, so that faults while the game starts count as well.
    const int faultsBefore = hk::log::FaultCount();
    // Lives outside the block because the driver is destroyed at its end, and the exit code has to
    // wait for that.
    bool succeeded = false;
    {
        hk::Driver driver(options);
        // The name may be a temporary string, which lasts until this call returns; RunScript must
        // not keep its view of it.
        RunScript(driver, scriptFile.empty() ? std::cin : script, scriptFile.empty() ? "stdin" : scriptFile);
        succeeded = driver.Succeeded();
        if (!driver.BrokenAsset().empty()) {
            fmt::print(stderr, "hollowkite-drive: {}\n", driver.BrokenAsset());
        }
        // Ending the game can go wrong too, as the game's own end tells its player.
        for (const std::string& problem : driver.game.App().End()) {
            fmt::print(stderr, "hollowkite-drive: {}\n", problem);
            succeeded = false;
        }
    }
    // Shutting down runs hooks too.
    return succeeded && hk::log::FaultCount() == faultsBefore ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "hollowkite-drive: {}\n", error.what());
    return 1;
}
