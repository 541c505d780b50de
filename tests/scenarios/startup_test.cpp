/*
 * Starts the game under a script and checks what stands between a launch and the menu: the comic,
 * the question of consent, the remote configuration and a lost connection. Quit ends one launch
 * and the next Do begins another on the same stored data, which is how a test sees what the game
 * remembers.
 */
#include "engine/content/template.h"
#include "game/run/game_control.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "scenarios/scenario.h"

namespace hk {
namespace {

using Startup = Scenario;

TEST_F(Startup, TheComicPlaysAtEveryLaunchUntilItHasOnceEnded)
{
    Do("until scene Comic 5\nwait 8");
    Quit();
    Do("until scene Comic 5\nwait 8.7");
    EXPECT_TRUE(Shows("Loading "));
    Quit();
    // The comic lasts over 8 s, so a splash screen within 4 s shows that it was not played again.
    Do("until scene SplashScreen 4");
}

TEST_F(Startup, ConsentIsAskedOnceAndTheQuestBeginsWithTheAnswer)
{
    Do("set comicShown 1\nuntil scene SplashScreen 4\nback\nwait 10");
    EXPECT_EQ(State("scene"), "SplashScreen");
    EXPECT_TRUE(Stored("QuestStarted").is_null());

    Do("press Agree\nwait 1");
    EXPECT_FALSE(Shows("%"));
    Do("until scene MainScene 10");
    EXPECT_EQ(Stored("QuestStarted"), "15 / 06 / 2026");
    EXPECT_EQ(Stored("finishedLogin"), 1);

    // 90000 s are 25 hours, so the second session falls on a later day, and yet the quest must
    // keep its first date.
    Do("skip 90000");
    Quit();
    Do("until scene SplashScreen 4\nwait 1.5");
    EXPECT_FALSE(CanPress("Agree"));
    EXPECT_TRUE(Shows(" 0%"));
    EXPECT_EQ(Stored("QuestStarted"), "15 / 06 / 2026");
    EXPECT_EQ(Stored("UserSessions"), 2);
}

TEST_F(Startup, AConsentingPlayerWhoIsOfflineStillReachesTheMenu)
{
    options.offline = true;
    SkipTutorials(/*consent=*/true);
    Do("until scene SceneUIGame 10");
}

TEST_F(Startup, TheRemoteConfigurationIsInBeforeTheMenuOpens)
{
    SkipTutorials(/*consent=*/true);
    ReplaceFile(Platform::Current().GetFolders().Services() / "remote-config.json",
                R"({"config_disable_Daily_Reward_Remotely_bool": true})");
    Do("until scene SplashScreen 4\nwait 1");
    EXPECT_TRUE(Game().disable_Daily_Reward_Remotely);
    Do("until scene SceneUIGame 10\nwait 1");
    EXPECT_EQ(State("view"), "DefaultView");
}

TEST_F(Startup, TheEndingComicCannotBeTappedAwayBeforeItHasPlayed)
{
    options.scene = "MainScene";
    SkipTutorials();
    Do("wait 1");
    const Node& comic = Template::Find("startup/ending_comic").Instantiate();
    // The tap at 6 s must do nothing; only shortly afterwards does the closing button take a
    // press.
    Do("wait 6\ntap");
    EXPECT_TRUE(comic.IsActive());
    Do("wait 0.4");
    EXPECT_TRUE(CanPress("CloseComic"));
}

} // namespace
} // namespace hk
