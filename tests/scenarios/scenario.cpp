/*
 * Drives a game through script lines and reads its state back, for tests that act as a player
 * would. Whatever needs the game goes through GetDriver, which builds the driver from the options
 * on first use, and Quit destroys it again. The data folder outlasts the driver, so the next use
 * is a new start on the same profile. Options are therefore to be set before the first use or
 * after Quit.
 */
#include "scenarios/scenario.h"

#include "drive/game_state.h"
#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/core/parse.h"
#include "engine/ui/text.h"
#include "game/data/database.h"

#include <fstream>
#include <regex>
#include <sstream>

namespace hk {

// The paths in the options come from the folder, so it has to be declared ahead of them. The fault
// count is noted here so that TearDown judges only what this test adds.
Scenario::Scenario()
    : options{.dataDir = folder.Path() / "data",
              .clock = DateTime(2026, 6, 15, 12),
              .assets = folder.Path() / "assets",
              .locale = "en_US"},
      faultsBefore(log::FaultCount())
{
    std::filesystem::create_directories(options.assets);
    log::SetThreshold(log::Level::Warning);
}

void Scenario::TearDown()
{
    // Quitting comes first, so that faults logged while the game closes are counted too.
    Quit();
    EXPECT_EQ(log::FaultCount(), faultsBefore) << "the game logged faults";
}

nlohmann::json Scenario::Do(std::string_view script)
{
    // Holds the answer to the last line that was run, and stays null if the script has only blank
    // lines.
    nlohmann::json answer;
    for (const std::string_view line : Split(script, '\n')) {
        if (Trim(line).empty()) {
            continue;
        }
        answer = GetDriver().Execute(line);
        // A refused line ends the test at once, with the whole state in the message, as later
        // lines would build on a step that never happened.
        if (answer["ok"] != true) {
            throw std::runtime_error(
                fmt::format("{}: {}\n{}", Trim(line), answer["error"].dump(), WholeState(Play()).dump()));
        }
    }
    return answer;
}

nlohmann::json Scenario::State(std::string_view field)
{
    Play().Start();
    return StateField(Play(), field);
}

nlohmann::json Scenario::Stored(std::string_view key)
{
    return Do(fmt::format("get \"{}\"", key))["value"];
}

bool Scenario::CanPress(std::string_view name)
{
    Play().Start();
    return Rehearsal::FindUsable(name).has_value();
}

void Scenario::PressWhenReady(std::string_view name, double seconds)
{
    // It has to stand still, too: a control that slides away between press and release is not clicked.
    constexpr double kGlance = 0.1;
    std::optional<UsableControl> seen;
    // Two glances in a row have to find the control within 0.01 of the same point, so the first
    // glance never suffices. A control that vanishes in between starts the comparison anew. When
    // time runs out the press is tried all the same, and Do throws if it is refused.
    for (const double end = Play().Elapsed() + seconds; Play().Elapsed() < end; Play().Wait(kGlance)) {
        const std::optional<UsableControl> last = std::exchange(seen, Rehearsal::FindUsable(name));
        if (last && seen && glm::distance(last->point, seen->point) < 0.01F) {
            break;
        }
    }
    Do(fmt::format("press {}", name));
}

bool Scenario::Shows(std::string_view text)
{
    Play().Start();
    const std::vector<const Text*> shown = TextsOnScreen();
    // A part of a label is enough to match, so an empty text would match any label on screen.
    return std::any_of(shown.begin(), shown.end(),
                       [=](const Text* label) { return label->text.find(text) != std::string::npos; });
}

Rehearsal& Scenario::Play()
{
    return GetDriver().game;
}

void Scenario::Quit()
{
    if (driver) {
        // The next start takes up the time at which this one stopped, not the fixed date of the
        // constructor.
        options.clock = driver->game.Clock().Now();
        driver.reset();
    }
}

void Scenario::SkipTutorials(bool consent)
{
    // Running the script also starts the game, so the tutorials below are marked in one that is
    // running.
    Do(fmt::format("set comicShown 1\nset policyShown 1\nset FirstTime 0\nset allowDataCollection {}",
                   consent ? 1 : 0));
    for (const auto tutorial : EnumValues<DataBase::Tutorials>()) {
        DataBase::SetTutorialDone(tutorial);
    }
}

void Scenario::WriteAsset(const std::string& name, std::string_view text)
{
    // The game is closed so that the next use starts it with the file in place.
    Quit();
    const std::filesystem::path file = options.assets / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

void Scenario::PatchAsset(const std::string& name, const std::string& pattern, const std::string& replacement)
{
    // A file patched before is patched further, so several patches to one asset add up.
    const bool isPatched = std::filesystem::exists(options.assets / name);
    std::ostringstream text;
    text << std::ifstream((isPatched ? options.assets : Folders::Locate(options.dataDir, {}).assets) / name).rdbuf();
    const std::regex expression(pattern);
    // A pattern that matches nothing would leave the asset as it was and the test without its
    // premise. Where it does match, each match is replaced.
    if (!std::regex_search(text.str(), expression)) {
        throw std::runtime_error(fmt::format("{} has nothing like {}", name, pattern));
    }
    WriteAsset(name, std::regex_replace(text.str(), expression, replacement));
}

Driver& Scenario::GetDriver()
{
    if (!driver) {
        driver.emplace(options);
    }
    return *driver;
}

} // namespace hk
