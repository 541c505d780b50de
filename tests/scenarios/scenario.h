#pragma once

#include "drive/driver.h"
#include "platform/folders.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace hk {

/// Plays the whole game by finger, as a script of the driver would. Any fault that the game logs fails the test.
///
/// Change `options` and lay assets over the shipped ones first; the game is made at the first use of anything else.
class Scenario : public testing::Test {
protected:
    Scenario();
    void TearDown() override;

    /// Runs one command a line, and ends the test at the first that is not ok. Returns the last answer.
    nlohmann::json Do(std::string_view script);
    nlohmann::json State(std::string_view field);
    /// A stored value; null when it is missing.
    nlohmann::json Stored(std::string_view key);
    bool CanPress(std::string_view name);
    /// Presses a control as soon as a finger can.
    void PressWhenReady(std::string_view name, double seconds = 20);
    /// Whether a text on screen has this in it.
    bool Shows(std::string_view text);
    Rehearsal& Play();

    /// Quits. The next use starts the game again on the same profile and clock, with `options` as they are then.
    void Quit();

    /// Stores a profile that is past the consent window and every tutorial.
    void SkipTutorials(bool consent = false);
    /// Replaces a shipped asset by this text.
    void WriteAsset(const std::string& name, std::string_view text);
    /// Replaces a shipped asset by a copy in which every match of the regular expression is replaced.
    void PatchAsset(const std::string& name, const std::string& pattern, const std::string& replacement);

    TemporaryFolder folder;
    Rehearsal::Options options;

private:
    Driver& GetDriver();

    int faultsBefore;
    std::optional<Driver> driver;
};

} // namespace hk
