#include "platform/files.h"
#include "platform/full_disk.h"
#include "platform/prefs_store.h"
#include "scenarios/scenario.h"

namespace hk {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kNotice = "Your progress can't be saved right now.";

class Saving : public Scenario {
protected:
    fs::path Profile() const { return options.dataDir / "profile.db"; }
};

// It is seen over the menu, a window and the run, and nothing that the finger could use before is taken from it.
TEST_F(Saving, WhileProgressCannotBeSavedEveryScreenSaysSoAndPlayGoesOn)
{
    options.scene = "SceneUIGame";
    SkipTutorials();
    Do("until view DefaultView\nwait 1");
    const nlohmann::json menuButtons = State("buttons");
    EXPECT_FALSE(Shows(kNotice));
    {
        const FullDisk full;
        Do("set coins 321\nwait 0.1");
        EXPECT_TRUE(Shows(kNotice)) << "the menu";
        EXPECT_EQ(State("buttons"), menuButtons);
        Do("press Settings\nwait 1");
        EXPECT_TRUE(Shows(kNotice)) << "a window";
        Do("back\nwait 1\npress Play\nuntil view LaunchView 10\nwait 1");
        EXPECT_TRUE(Shows(kNotice)) << "the launch";
    }
    Do("wait 0.1");
    EXPECT_FALSE(Shows(kNotice)) << "a write that works again";
    Quit();
    EXPECT_EQ(Stored("coins"), 321);
}

// Damage to the log anywhere, even at its start, costs no more than what came after the run and the scene change.
TEST_F(Saving, AKillWithTheLogDamagedKeepsTheLastRunAndSoDoesTheBackup)
{
    SkipTutorials();
    Do("campaign 1\npress Play\nuntil view LaunchView 10\nwait 1");
    const nlohmann::json finished = Stored("GamesSessionsFullyCompleted");
    const nlohmann::json record = Stored("MaxDistance");
    // Paid by the run, and spent in the menu on what the campaign bought before the next launch.
    const nlohmann::json coins = Stored("coins");
    ASSERT_EQ(finished, 1);

    const fs::path killed = folder.Path() / "killed" / "profile.db";
    fs::create_directories(killed.parent_path());
    fs::copy_file(Profile(), killed);

    if (std::string log = ReadWholeFile(Profile().string() + "-wal").value_or(""); !log.empty()) {
        constexpr std::size_t kFirstFrame = 32;
        log.replace(kFirstFrame, 300, 300, '\x5a');
        ReplaceFile(killed.string() + "-wal", log);
    }
    const PrefsStore afterTheKill(killed);
    EXPECT_EQ(afterTheKill.GetInt("GamesSessionsFullyCompleted"), finished);
    EXPECT_EQ(afterTheKill.GetInt("MaxDistance"), record);
    EXPECT_EQ(afterTheKill.GetInt("coins"), coins);

    const fs::path backup = folder.Path() / "backup" / "profile.db";
    fs::create_directories(backup.parent_path());
    fs::copy_file(options.dataDir / "profile.bak", backup);
    EXPECT_EQ(PrefsStore(backup).GetInt("GamesSessionsFullyCompleted"), finished);
}

} // namespace
} // namespace hk
