#include "app/application.h"
#include "app/failure_notice.h"
#include "engine/content/assets.h"
#include "engine/core/content_error.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "game/data/database.h"
#include "game/data/languages.h"
#include "platform/folders.h"
#include "platform/full_disk.h"
#include "platform/prefs_store.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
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

/// One message to the player: it says first what failed, in plain words, and then holds the error as the reason.
struct Told {
    const char* what;
    const char* reason;
};

struct Ending {
    const char* name;
    std::function<void(Application&, std::optional<FullDisk>&)> play;
    /// What the player is told, in this order.
    std::vector<Told> told;
    /// What the profile holds afterwards.
    int coins;
    /// Made before the game starts, and kept until it has ended.
    std::function<std::shared_ptr<void>(const std::filesystem::path& folder)> before = [](const auto&) {
        return nullptr;
    };
    /// An install whose files are gone.
    bool withoutItsFiles = false;
};

constexpr const char* kBrokenAsset = "A file of the game is damaged or missing";
constexpr const char* kLostSave = "Your latest progress could not be saved.";
constexpr const char* kSaveFault = "Saving your progress went wrong.";
constexpr const char* kProfileGone = "Your profile was removed while the game ran, and it could not be written again.";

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
        {"an error of its own",
         [&](Application&, std::optional<FullDisk>&) { broken(); },
         {{kBrokenAsset, "scenes/Broken.yaml:3: a brace"}},
         5},
        {"a goodbye that meets a broken asset", quitBroken, {{kBrokenAsset, "templates/Goodbye.yaml:1"}}, 5},
        {"a scene that meets a broken asset as it comes down",
         [](Application&, std::optional<FullDisk>&) {
             Node::Create("last").Add<Farewell>().onDestroy = [] {
                 throw ContentError("templates/Rubble.yaml:2: no such picture");
             };
         },
         {{kBrokenAsset, "templates/Rubble.yaml:2"}},
         5},
        // The fault comes out of the last save before it writes, and a second try stores it all: nothing is lost.
        {"a fault of the last write", tripped, {}, 5},
        {"both at once",
         [&](Application& application, std::optional<FullDisk>&) {
             TripTheWriter(application);
             broken();
         },
         {{kBrokenAsset, "scenes/Broken.yaml:3"}},
         5},
        // A fault of the writer's that comes out in play, as the frame takes the outcome back, is told as the save's.
        {"a fault of a write in play",
         [](Application& application, std::optional<FullDisk>&) {
             TripTheWriter(application);
             application.GetPlatform().Save();
         },
         {{kSaveFault, "the writer tripped"}},
         5},
        {"an error that nothing foresaw",
         [](Application&, std::optional<FullDisk>&) { throw std::out_of_range("map::at"); },
         {{"Something went wrong that the game did not expect.", "map::at"}},
         5},
        {"a fault that the second try meets too",
         [](Application& application, std::optional<FullDisk>&) {
             TripTheWriter(application);
             Node::Create("again").Add<Farewell>().onDestroy = [] {
                 Prefs().FailNextWrite(std::make_exception_ptr(std::runtime_error("the writer fell")));
             };
         },
         // The first error is told; the platform's own last try, as it goes, then stores the coins all the same.
         {{kSaveFault, "the writer tripped"}},
         5},
        {"a fault, then a full disk at the second try",
         [](Application& application, std::optional<FullDisk>& disk) {
             TripTheWriter(application);
             disk.emplace();
         },
         {{kLostSave, "profile.db: "}},
         0},
        // The open profile would take the writes with it, and the next start would find nothing.
        {"the data folder removed in play",
         [](Application& application, std::optional<FullDisk>&) {
             std::filesystem::remove_all(application.GetPlatform().GetFolders().data);
         },
         {},
         5},
        // Nor can the folder be made again: nothing was kept, and the player must not be told that it was.
        {"the data folder removed in play, and a file in its way",
         [](Application& application, std::optional<FullDisk>&) {
             const std::filesystem::path data = application.GetPlatform().GetFolders().data;
             std::filesystem::remove_all(data);
             std::ofstream(data) << "not a folder";
         },
         {{kProfileGone, "cannot be used"}},
         0,
         [](const std::filesystem::path& folder) {
             return std::shared_ptr<void>(nullptr, [folder](void*) {
                 if (std::filesystem::is_regular_file(folder)) {
                     std::filesystem::remove(folder);
                 }
             });
         }},
        {"a full disk at the last save",
         [](Application&, std::optional<FullDisk>& disk) { disk.emplace(); },
         {{kLostSave, "profile.db: "}},
         0},
        // What stops the game before it starts: nothing is played, and the profile is as it was.
        {"a profile that another copy holds",
         [](Application&, std::optional<FullDisk>&) { FAIL() << "the game started"; },
         {{"Your profile could not be opened", "in use by another running copy"}},
         0,
         [](const std::filesystem::path& folder) { return std::make_shared<PrefsStore>(folder / "profile.db"); }},
        {"settings of the player's that cannot be read",
         [](Application&, std::optional<FullDisk>&) { FAIL() << "the game started"; },
         {{"Your settings file cannot be read", "settings.yaml:"}},
         0,
         [](const std::filesystem::path& folder) {
             std::ofstream(folder / "settings.yaml") << "# mine\nplayer_name: [\n";
             return nullptr;
         }},
        {"an install without its files",
         [](Application&, std::optional<FullDisk>&) { FAIL() << "the game started"; },
         {{kBrokenAsset, "services/settings.yaml is missing"}},
         0,
         [](const auto&) { return nullptr; },
         true},
    };
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.name);
        const TemporaryFolder folder;
        const int threadsBefore = ThreadsOfThisProcess();
        std::optional<FullDisk> disk;
        std::shared_ptr<void> kept = ending.before(folder.Path());
        const std::vector<std::string> told =
            PlayToTheEnd({.platform = {.dataDir = folder.Path(),
                                       .assetsDir = ending.withoutItsFiles ? folder.Path() / "gone" : "",
                                       .offline = true,
                                       .locale = "en_US"}},
                         [&](Application& application) {
                             Prefs().SetInt("coins", 3);
                             Node::Create("saver").Add<Farewell>().onDestroy = [] { Prefs().SetInt("coins", 5); };
                             ending.play(application, disk);
                         });
        disk.reset();
        kept.reset();

        ASSERT_EQ(told.size(), ending.told.size()) << fmt::format("{}", fmt::join(told, "\n"));
        for (std::size_t at = 0; at < told.size(); ++at) {
            EXPECT_TRUE(told[at].starts_with(ending.told[at].what)) << told[at];
            const std::size_t because = told[at].find("\nReason: ");
            EXPECT_TRUE(because != std::string::npos &&
                        told[at].find(ending.told[at].reason, because) != std::string::npos)
                << told[at];
        }
        EXPECT_EQ(ThreadsOfThisProcess(), threadsBefore);
        EXPECT_EQ(PrefsStore(folder.Path() / "profile.db").GetInt("coins"), ending.coins);
    }
}

// With nowhere to keep the profile, the remedy is a folder, not room on the disk or another copy closed.
TEST(Quitting, WithoutAHomeFolderThePlayerIsToldHowToGiveTheGameOne)
{
    constexpr std::array<const char*, 4> kVariables{"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"};
    std::vector<std::pair<const char*, std::optional<std::string>>> saved;
    for (const char* name : kVariables) {
        const char* value = std::getenv(name);
        saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        unsetenv(name);
    }
    const std::vector<std::string> told =
        PlayToTheEnd({.platform = {.offline = true}}, [](Application&) { FAIL() << "the game started"; });
    for (const auto& [name, value] : saved) {
        if (value) {
            setenv(name, value->c_str(), 1);
        }
    }
    ASSERT_EQ(told.size(), 1U);
    EXPECT_TRUE(told[0].starts_with("The game cannot tell where to keep your profile")) << told[0];
    EXPECT_NE(told[0].find("--data-dir"), std::string::npos) << told[0];
    EXPECT_EQ(told[0].find("other copy"), std::string::npos) << told[0];
}

// Once the game can read the player's texts, he is told in his own language, and in English too, as the desktop's box
// writes with the display's fonts, which may lack his letters; where his texts are what is broken, in English alone.
TEST(Quitting, ThePlayerIsToldInHisOwnLanguageBesideEnglish)
{
    const std::string english = "A file of the game is damaged or missing, so it cannot go on.\n"
                                "Installing the game again should mend it.";
    const std::string reason = "scenes/Broken.yaml:3: a brace is never closed";
    const struct {
        const char* name;
        int entry;
        bool germanCutShort;
        std::string told;
        const char* title;
    } cases[] = {
        {"English", 0, false, english + "\n\nReason: " + reason, "Hollowkite cannot go on"},
        {"German", 7, false,
         "Eine Datei des Spiels ist beschädigt oder fehlt, daher kann es nicht weiterlaufen.\n"
         "Das Spiel neu zu installieren sollte das beheben.\n\n" +
             english + "\n\nGrund: " + reason,
         "Hollowkite kann nicht weiterlaufen"},
        {"German, whose texts are cut short", 7, true, english + "\n\nReason: " + reason, "Hollowkite cannot go on"},
    };
    for (const auto& ending : cases) {
        SCOPED_TRACE(ending.name);
        const TemporaryFolder folder;
        std::filesystem::create_directories(folder.Path() / "over/text");
        if (ending.germanCutShort) {
            std::ifstream shipped(std::filesystem::path(HOLLOWKITE_ASSETS) / "text/german.yaml");
            std::ofstream cut(folder.Path() / "over/text/german.yaml");
            std::string line;
            for (int lines = 0; lines < 40 && std::getline(shipped, line); ++lines) {
                cut << line << '\n';
            }
        }
        Words words;
        const std::vector<std::string> told = PlayToTheEnd(
            {.platform = {.dataDir = folder.Path() / "data", .offline = true},
             .engine = {.assetFolders = {folder.Path() / "over"}}},
            [&](Application&) {
                DataBase::SelectLanguage(ending.entry);
                throw ContentError(reason);
            },
            &words);
        ASSERT_EQ(told.size(), 1U);
        EXPECT_EQ(told[0], ending.told);
        EXPECT_EQ(words.Title(false), ending.title);
    }
}

// Every language is written from the English texts of the ending, so they are the words that the game tells without
// any texts.
TEST(Quitting, TheEnglishTextsOfTheEndingAreTheWordsOfTheGame)
{
    const TemporaryFolder folder;
    const std::vector<std::string> told =
        PlayToTheEnd({.platform = {.dataDir = folder.Path(), .offline = true}}, [](Application&) {
            const Data& texts = kLanguages.front().Texts();
            const auto text = [&texts](const std::string& key) {
                const Data* found = texts.Find(key);
                return found != nullptr ? found->AsString() : "no text " + key;
            };
            const std::pair<Failure, const char*> failures[] = {
                {Failure::Content, "Content"},
                {Failure::Window, "Window"},
                {Failure::DisplayLost, "DisplayLost"},
                {Failure::Saving, "Saving"},
                {Failure::SavingProfileGone, "SavingProfileGone"},
                {Failure::SavingFault, "SavingFault"},
                {Failure::Unforeseen, "Unforeseen"},
            };
            for (const auto& [failure, name] : failures) {
                EXPECT_EQ(TellThePlayer(failure, "why") + "\n",
                          fmt::format("{}\n{}\n\n{}\n", text(fmt::format("EN_TE_{}", name)),
                                      text(fmt::format("EN_DE_{}", name)),
                                      fmt::format(fmt::runtime(text("EN_TE_Reason")), "why")));
            }
            EXPECT_EQ(Words().Title(false), text("EN_TI_CannotGoOn"));
            EXPECT_EQ(Words().Title(true), text("EN_TI_ProblemAsItClosed"));
        });
    EXPECT_TRUE(told.empty());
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
