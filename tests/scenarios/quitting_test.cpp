#include "app/application.h"
#include "engine/core/content_error.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "platform/folders.h"
#include "platform/full_disk.h"
#include "platform/prefs_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace hk {
namespace {

/// Does what a test asks of it when the game says goodbye and when its scene comes down.
class Farewell : public Component {
public:
    std::function<void()> onQuit = [] {};
    std::function<void()> onDestroy = [] {};

    void OnApplicationQuit() override { onQuit(); }
    void OnDestroy() override { onDestroy(); }
};

int ThreadsOfThisProcess()
{
    int count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) {
        ++count;
    }
    return count;
}

/// A write that the profile's writer fails on in a way that nothing foresaw, handed over in the background as a frame
/// hands its writes, so that it shows only at the next save.
void TripTheWriter(Application& application)
{
    Prefs().FailNextWrite(std::make_exception_ptr(std::runtime_error("the writer tripped")));
    application.GetPlatform().Commit();
}

struct Ending {
    const char* name;
    std::function<void(Application&, std::optional<FullDisk>&)> play;
    /// What the player is told, in this order; each is the start of a message.
    std::vector<std::string> told;
    /// What the profile holds afterwards.
    int coins;
};

// However the game ends, the player is told everything that went wrong, what ended it first, and what could still
// be stored is; a goodbye writes too, and is stored with the rest.
TEST(Quitting, ThePlayerIsToldEveryWayTheGameEndsAndNothingIsLostUntold)
{
    const auto broken = [] { throw ContentError("scenes/Broken.yaml:3: a brace is never closed"); };
    const auto quitBroken = [](Application&, std::optional<FullDisk>&) {
        Node::Create("farewell").Add<Farewell>().onQuit = [] {
            throw ContentError("templates/Goodbye.yaml:1: no such template");
        };
    };
    const auto tripped = [](Application& application, std::optional<FullDisk>&) { TripTheWriter(application); };
    const Ending endings[] = {
        {"the player leaves", [](Application&, std::optional<FullDisk>&) {}, {}, 5},
        {"an error of its own", [&](Application&, std::optional<FullDisk>&) { broken(); }, {"scenes/Broken.yaml:3"}, 5},
        {"a goodbye that meets a broken asset", quitBroken, {"templates/Goodbye.yaml:1"}, 5},
        {"a scene that meets a broken asset as it comes down",
         [](Application&, std::optional<FullDisk>&) {
             Node::Create("last").Add<Farewell>().onDestroy = [] {
                 throw ContentError("templates/Rubble.yaml:2: no such picture");
             };
         },
         {"templates/Rubble.yaml:2"},
         5},
        // The fault comes out of the last save before it writes, and a second try stores it all: nothing is lost.
        {"a fault of the last write", tripped, {}, 5},
        {"both at once",
         [&](Application& application, std::optional<FullDisk>&) {
             TripTheWriter(application);
             broken();
         },
         {"scenes/Broken.yaml:3"},
         5},
        {"a fault that the second try meets too",
         [](Application& application, std::optional<FullDisk>&) {
             TripTheWriter(application);
             Node::Create("again").Add<Farewell>().onDestroy = [] {
                 Prefs().FailNextWrite(std::make_exception_ptr(std::runtime_error("the writer fell")));
             };
         },
         // The first error is told; the platform's own last try, as it goes, then stores the coins all the same.
         {"Saving your progress went wrong: the writer tripped"},
         5},
        {"a fault, then a full disk at the second try",
         [](Application& application, std::optional<FullDisk>& disk) {
             TripTheWriter(application);
             disk.emplace();
         },
         {"Your latest progress could not be saved. "},
         0},
        {"a full disk at the last save",
         [](Application&, std::optional<FullDisk>& disk) { disk.emplace(); },
         {"Your latest progress could not be saved. "},
         0},
    };
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.name);
        const TemporaryFolder folder;
        const int threadsBefore = ThreadsOfThisProcess();
        std::optional<FullDisk> disk;
        const std::vector<std::string> told =
            PlayToTheEnd({.platform = {.dataDir = folder.Path(), .offline = true}}, [&](Application& application) {
                Prefs().SetInt("coins", 3);
                Node::Create("saver").Add<Farewell>().onDestroy = [] { Prefs().SetInt("coins", 5); };
                ending.play(application, disk);
            });
        disk.reset();

        ASSERT_EQ(told.size(), ending.told.size()) << fmt::format("{}", fmt::join(told, "\n"));
        for (std::size_t at = 0; at < told.size(); ++at) {
            EXPECT_TRUE(told[at].starts_with(ending.told[at])) << told[at];
        }
        EXPECT_EQ(ThreadsOfThisProcess(), threadsBefore);
        EXPECT_EQ(PrefsStore(folder.Path() / "profile.db").GetInt("coins"), ending.coins);
    }
}

// Left to its destructor, the end of the game cannot throw, so that an error on the way out cannot stop the process.
TEST(Quitting, AnApplicationThatIsNotEndedEndsItselfWithoutThrowing)
{
    const TemporaryFolder folder;
    {
        Application application({.platform = {.dataDir = folder.Path(), .offline = true}});
        Prefs().SetInt("coins", 4);
        TripTheWriter(application);
    }
    EXPECT_EQ(PrefsStore(folder.Path() / "profile.db").GetInt("coins"), 4);
}

} // namespace
} // namespace hk
