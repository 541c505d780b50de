/*
 * Plays an empty profile through its first runs and the tutorials between them, and checks that
 * these lead on by themselves. Install answers the consent question and reaches the first run.
 * PlayIntoTheMenu then finishes a run, after which the tutorial follower takes the menu's steps
 * until the next run starts. One test does this for both answers to the consent question, the
 * other quits again and again on the way.
 */
#include "drive/player/fair_player.h"
#include "drive/player/tutorial_follower.h"
#include "game/data/database.h"
#include "scenarios/scenario.h"

namespace hk {
namespace {

using Tutorials = DataBase::Tutorials;

class FirstHour : public Scenario {
protected:
    void Install(const char* answer)
    {
        Do("until scene Comic 5\nuntil scene SplashScreen 15");
        PressWhenReady(answer);
        Do("until scene MainScene 10");
    }

    /// Plays a run, and leaves its results for the menu, however they lead there.
    void PlayIntoTheMenu()
    {
        // An ASSERT ends this helper but not the test that called it, which is why the callers
        // wrap it in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(FairPlayer(Play()).PlayRun(300));
        for (int step = 0; step < 30 && State("scene") != "SceneUIGame"; ++step) {
            // The scene is asked for again because the menu may have appeared while the step was
            // being tried, and a press meant for the results would then land there.
            if (!FollowTutorialStep(Play()) && State("scene") != "SceneUIGame") {
                // A gift, an ad or an announcement may stand in the way.
                if (!Play().Press("TapDunekind") && !Play().Press("CloseAd")) {
                    // Going back is the last resort, when there is no tutorial step, no gift to
                    // tap and no ad to close.
                    Do("back");
                }
            }
            Play().WaitUntil([this] { return State("scene") == "SceneUIGame"; }, 1);
        }
        ASSERT_EQ(State("scene"), "SceneUIGame") << Do("state");
    }

    static int StepsDone()
    {
        const auto steps = EnumValues<Tutorials>();
        return static_cast<int>(
            std::count_if(steps.begin(), steps.end(), [](Tutorials step) { return DataBase::IsTutorialDone(step); }));
    }

    static void ExpectTheLessonsWereLearnt()
    {
        EXPECT_TRUE(DataBase::IsTutorialDone(Tutorials::SpecialPlay));
        EXPECT_FALSE(DataBase::IsTutorialPendingFromGameplay());
        for (const char* upgrade : {"bounce", "speed", "money"}) {
            EXPECT_EQ(DataBase::GetNumUpgrade(upgrade), 1) << upgrade;
        }
    }
};

class FirstHourAnswering : public FirstHour, public testing::WithParamInterface<const char*> {};

TEST_P(FirstHourAnswering, TheTutorialsLeadAnEmptyProfileToFiveFinishedRuns)
{
    Install(GetParam());
    for (int run = 1; run <= 4; ++run) {
        ASSERT_NO_FATAL_FAILURE(PlayIntoTheMenu());
        EXPECT_EQ(DataBase::GetGamesSessionsFullyCompleted(), run);
        ASSERT_TRUE(FollowTutorial(Play())) << Do("state");
        // After each of the first four runs the tutorial itself must start the next one; the fifth
        // run ends in the menu.
        ASSERT_EQ(State("scene"), "MainScene") << "after run " << run;
    }
    ExpectTheLessonsWereLearnt();

    ASSERT_NO_FATAL_FAILURE(PlayIntoTheMenu());
    EXPECT_EQ(DataBase::GetGamesSessionsFullyCompleted(), 5);
    // The parameter is a pointer to characters, so one side is made a std::string to compare the
    // text and not the addresses.
    EXPECT_EQ(Stored("allowDataCollection"), GetParam() == std::string("Agree") ? 1 : 0);
}

// The answers double as the names of the tests, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Consent, FirstHourAnswering, testing::Values("Agree", "Decline"),
                         [](const auto& info) { return info.param; });

TEST_F(FirstHour, QuittingAtEveryRungOfTheMenusTutorialResumesThere)
{
    Install("Decline");
    int restarts = 0;
    for (int run = 1; run <= 4; ++run) {
        ASSERT_NO_FATAL_FAILURE(PlayIntoTheMenu());
        // Starting from 0 makes the test quit at once in a menu where steps are already done, and
        // after that whenever the count rises. With 3 done on arrival it quits, notes 3, and quits
        // next at 4.
        int doneAtRestart = 0;
        for (int step = 0; State("scene") == "SceneUIGame"; ++step) {
            // A tutorial that no longer advances fails here after 20 steps instead of looping for
            // ever.
            ASSERT_LT(step, 20) << Do("state");
            if (StepsDone() > doneAtRestart) {
                Quit();
                Do("until scene SceneUIGame 10");
                // Counted after the restart, so that the same progress does not cause another
                // quit.
                doneAtRestart = StepsDone();
                ++restarts;
            }
            ASSERT_TRUE(FollowTutorialStep(Play())) << Do("state");
            Do("wait 1.2");
        }
    }
    // Shows that the quitting really took place: twelve restarts are three for each of the four
    // menus on average.
    EXPECT_GE(restarts, 12);
    ExpectTheLessonsWereLearnt();
}

} // namespace
} // namespace hk
