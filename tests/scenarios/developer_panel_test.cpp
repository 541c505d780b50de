/*
 * Drives the developer panel through scripted presses and compares what it shows with what is
 * stored. Open brings the panel up in the main scene, and Enter replaces the text of one row and
 * applies it. The tests then read the texts on the screen, DataBase and the stored keys, since a
 * change can show before it is saved. Those that use SaveAndRestart or Wipe wait for LaunchView
 * before they read again.
 */
#include "game/data/database.h"
#include "scenarios/scenario.h"

#include <fstream>

namespace hk {
namespace {

class DeveloperPanel : public Scenario {
protected:
    void SetUp() override
    {
        options.scene = "MainScene";
        SkipTutorials();
    }

    void Open()
    {
        Do("wait 1\nback");
        // The check stands before each press, so the panel must still be closed after nineteen
        // taps. A failed ASSERT leaves Open alone, and the calling test runs on.
        for (int tap = 0; tap < 20; ++tap) {
            ASSERT_FALSE(CanPress("ClosePanel"));
            Do("press HiddenSpot");
        }
    }

    void Enter(std::string_view row, std::string_view text)
    {
        Do(fmt::format("press {}/Input", row));
        // Typing adds to what the field holds, so it is emptied first. Eleven erasures are enough
        // for the longest text typed here, the eleven digits of 99999999999.
        for (int erased = 0; erased < 11; ++erased) {
            Play().Key(InputEvent::kEraseKey);
        }
        Do(fmt::format("type {}\npress {}/Apply", text, row));
    }
};

TEST_F(DeveloperPanel, RefusesBadNumbersAndAppliesGoodOnes)
{
    Open();
    Enter("CoinsRow", "250");
    EXPECT_TRUE(Shows("Current normal coins: 250"));
    // A trailing letter, a fraction and a number beyond 32 bits are each refused, and the 250
    // applied before them must survive.
    for (const std::string_view bad : {"12a", "1.5", "99999999999"}) {
        Enter("CoinsRow", bad);
        EXPECT_TRUE(Shows("Error")) << bad;
    }
    EXPECT_EQ(DataBase::GetCoins(), 250);
    for (const std::string_view row : {"AlienCoinsRow", "CandiesRow", "RankingRow", "BotsRow"}) {
        Enter(row, "ten");
    }
    EXPECT_EQ(DataBase::GetAlienCoins(), 0);
    EXPECT_EQ(DataBase::GetCurrentCollectableItems(), 0);
    EXPECT_EQ(Stored("OverrideRanking"), nullptr);
    EXPECT_EQ(Stored("Test_numberBots"), nullptr);

    Enter("LanguageRow", "17");
    EXPECT_TRUE(Shows("Id no válido"));
    EXPECT_EQ(Stored("SelectedLanguage"), nullptr);

    // SkySurf is pressed twice, on and off again. The stored name stays SkySurf, because switching
    // off neither clears it nor brings the earlier mechanic back.
    Do("press StayInAirSwitch\npress SkySurfSwitch\npress SkySurfSwitch");
    EXPECT_EQ(Stored("Char_Mechanic"), "SkySurf") << "switching a mechanic off stores nothing";

    Do("press ClosePanel");
    EXPECT_EQ(State("status"), "Paused");
    EXPECT_EQ(State("timeScale"), 0);
}

TEST_F(DeveloperPanel, SlidersRunOverTheRealLevelsAndStoreOnlyOnSaving)
{
    Open();
    const Vec2 middle = Rehearsal::FindUsable("gauge/Slider").value().point;
    Play().Down(middle);
    // A second Down before Up moves the held pointer, which drags the slider to the left at the
    // same height.
    Play().Down({1, middle.y});
    Play().Up();
    EXPECT_TRUE(Shows("Guage: 15"));
    // The label already reads 15 while the stored level is still 0; the level is written by
    // SaveAndRestart.
    EXPECT_EQ(DataBase::GetNumUpgrade("gauge"), 0);
    Do("press SaveAndRestart\nuntil view LaunchView 5");
    EXPECT_EQ(DataBase::GetNumUpgrade("gauge"), 15);
    EXPECT_EQ(DataBase::GetUpgradesOwner(), 15);
}

TEST_F(DeveloperPanel, SchedulesATestReminderAndTakesItBack)
{
    // Reads the file afresh at each call, so the list before the cancelling can be compared with
    // the one after it.
    const auto scheduled = [this] {
        return nlohmann::json::parse(std::ifstream(options.dataDir / "services" / "notifications.json"))["scheduled"];
    };
    SkipTutorials(/*consent=*/true);
    Open();
    Do("press Notify");
    const nlohmann::json reminders = scheduled();
    ASSERT_EQ(reminders.size(), 1);
    EXPECT_EQ(reminders[0]["title"], "Hollowkite");
    EXPECT_EQ(reminders[0]["text"], "Tobbin is waiting for you. Time to jump!");
    Do("press CancelNotify");
    EXPECT_TRUE(scheduled().empty());
}

TEST_F(DeveloperPanel, SwitchesChallengeModeOnAndWipesTheProfile)
{
    for (int run = 0; run < 5; ++run) {
        DataBase::IncreaseGamesSessionsFullyCompleted();
    }
    Open();
    Enter("BotsRow", "2");
    Do("press ChallengeSwitch\npress SaveAndRestart\nuntil view LaunchView 5\nwait 1");
    EXPECT_TRUE(Shows("FPS"));
    EXPECT_EQ(Stored("Test_numberBots"), 2);

    Open();
    Do("press Wipe\nuntil view LaunchView 5");
    EXPECT_EQ(Stored("isEnableMultiplayer"), nullptr);
}

} // namespace
} // namespace hk
