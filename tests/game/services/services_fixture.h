/*
 * Launches a controller and the cloud services from templates, on folders and a clock that belong
 * to the fixture. Launch rebuilds the platform and the engine and ends in Run, which steps both
 * for a few frames; a test then changes something and calls Run again to let the answers arrive.
 * What a launch wrote to the data folder is still there for the next one, and Events reads the
 * logs back from it.
 */
#pragma once

#include "engine/engine.h"
#include "engine/prelude.h"
#include "game/data/database.h"
#include "game/run/game_control.h"
#include "platform/fake_screens.h"
#include "platform/files.h"

#include <gtest/gtest.h>

#include <sstream>

namespace hk {

/// The game controller and its services without any scene, on a data folder that outlives a relaunch.
class ServicesFixture : public testing::Test {
protected:
    enum class Consent { Refused, Given };

    // Compared with the count taken at construction, so faults logged by an earlier test are not
    // charged to this one.
    ~ServicesFixture() override { EXPECT_EQ(log::FaultCount(), faultsBefore); }

    /// Starts the game afresh, and runs it until the cloud's services have settled.
    void Launch(Consent consent = Consent::Given, std::initializer_list<Service> outages = {})
    {
        // The engine goes while its platform still exists. The order of the members gives the same
        // sequence when the test ends.
        engine.reset();
        platform.reset();
        ReplaceFile(assets.Path() / "templates/controller.yaml", R"(
name: GameControl
components:
  GameControl: {VideoaAdManagerPrefab: services/ads, socialServicesPrefab: services/social}
  DataBase: {})");
        platform.emplace(PlatformOptions{.dataDir = data.Path(), .clock = clock, .locale = "en_US"});
        screens = &FakeScreens::InstallIn(*platform);
        for (const Service outage : outages) {
            platform->Bundled().SetFailing(outage);
        }
        // Written at each launch, before the controller exists, so an answer stored by an earlier
        // launch does not linger.
        Prefs().SetInt("allowDataCollection", consent == Consent::Given);
        engine.emplace(Engine::Options{.assetFolders = {HOLLOWKITE_ASSETS, assets.Path()}});
        Template::Find("controller").Instantiate();
        Template::Find("services/cloud_services").Instantiate();
        Run();
    }

    void Run(int frames = 5)
    {
        // The platform steps first, so an answer that it delivers is seen by the engine's frame
        // right after.
        while (frames-- > 0) {
            platform->Update();
            engine->RunFrame(1.0F / 60);
        }
    }

    std::filesystem::path File(const char* name) const { return data.Path() / "services" / name; }

    /// The events of a log, each as its name and its parameters.
    std::vector<std::string> Events(const char* name) const
    {
        std::vector<std::string> events;
        std::istringstream lines(ReadWholeFile(File(name)).value_or(""));
        for (std::string line; std::getline(lines, line);) {
            // With the quotes gone, {time:T,event:Hit,params:{Z:5}} is cut to "Hit {Z:5}". A line
            // without ",params:" makes replace throw.
            std::erase(line, '"');
            line.erase(0, line.find("event:") + std::strlen("event:"));
            line.replace(line.find(",params:"), std::strlen(",params:"), " ");
            events.push_back(line.substr(0, line.find('}') + 1));
        }
        return events;
    }

    int faultsBefore = log::FaultCount();
    TemporaryFolder data;
    TemporaryFolder assets;
    // Shared with each platform, so a date set by a test still holds after the next Launch.
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(DateTime(2021, 3, 10, 15, 30, 20));
    std::optional<Platform> platform;
    std::optional<Engine> engine;
    // Points into the current platform, and is set anew by each Launch.
    FakeScreens* screens = nullptr;
};

using Texts = std::vector<std::string>;

} // namespace hk
