/*
 * Scenarios for the flight from the last gauge tap to the moment the hero reaches `NormalState`.
 * `Launch` prepares a profile and times that stretch with a given input in between.
 * `MechanicIntroduction` plays the same launch with the lesson of a hold mechanic still due, once
 * for each of the two mechanics.
 */
#include "game/data/database.h"
#include "game/player/player_controller.h"
#include "game/run/game.h"
#include "game/run/level_manager.h"
#include "game/run/spawning/distance_spawner.h"
#include "game/run/spawning/spawn_manager.h"
#include "scenarios/scenario.h"

#include <fmt/format.h>

#include <functional>

namespace hk {
namespace {

class Launch : public Scenario {
protected:
    // Call it before the first step of the game, since it chooses the scene. The given profile
    // lines run last and so win over the defaults set here.
    void Prepare(std::string_view profile)
    {
        options.scene = "MainScene";
        SkipTutorials();
        Do(fmt::format("set GamesSessionsFullyCompleted 5\n{}", profile));
    }

    /// Three taps on the gauge, and the seconds from the last to the hand-over.
    double TimeLaunch(std::string_view afterwards)
    {
        Do("wait 1\ntap\nwait 0.2\ntap\nwait 0.2\ntap");
        const double start = Play().Elapsed();
        // `afterwards` starts right at the third tap, so its own waits are part of the measured
        // time.
        Do(fmt::format("{}\nuntil hero NormalState 10", afterwards));
        return Play().Elapsed() - start;
    }
};

TEST_F(Launch, ATapBeforeTheJumpIsIgnoredAndOneAfterItDives)
{
    Prepare("set Char_Platform \"Helicopter\"");
    // A tap after 0.1 s changes nothing and the flight takes 7.45 s. One after 0.5 s starts the
    // dive and saves about four seconds.
    EXPECT_NEAR(TimeLaunch("wait 0.1\ntap"), 7.45, 0.2);
    Quit();
    EXPECT_NEAR(TimeLaunch("wait 0.5\ntap"), 3.35, 0.2);
    EXPECT_EQ(DataBase::GetGamesPlayed(), 2);
    EXPECT_FLOAT_EQ(Hero().GetNode().Position().x, Level().startingCharPosition.x);
    EXPECT_FALSE(Level().aircraft);
}

class MechanicIntroduction : public Launch, public testing::WithParamInterface<const char*> {
protected:
    void Introduce(const std::function<void()>& beforeEachPress = [] {})
    {
        // A long press answers the steps that want a tap as well as the one that wants a hold.
        for (int presses = 0; presses < 60 && State("hero") != "NormalState"; ++presses) {
            beforeEachPress();
            Do("down\nwait 0.3\nup\nwait 0.2");
        }
        EXPECT_EQ(State("hero"), "NormalState");
        EXPECT_EQ(State("tutorial"), false);
        EXPECT_TRUE(DataBase::IsTutorialDone(GetParam()));
        // The lesson must leave the skeleton's pivot hanging on the hero himself again.
        EXPECT_EQ(Hero().dovrik_skeletonAnimation_pivot->Parent(), &Hero().GetNode());
    }
};

TEST_P(MechanicIntroduction, LeadsThroughTheHoldIntoTheRunAndIsStored)
{
    Prepare(fmt::format("set Char_Mechanic \"{0}\"\nset Tutorial_{0} 0", GetParam()));
    Do("wait 1");
    Introduce();
    // The parameter is a `const char*`, so the `std::string` makes this compare the text and not
    // the pointers.
    EXPECT_EQ(static_cast<bool>(Hero().normalGroundEnemyForTutorial), GetParam() == std::string("SkySurf"));
}

TEST_P(MechanicIntroduction, GoesOnWithNoGroundEnemyToSurfOn)
{
    Prepare(fmt::format("set Char_Mechanic \"{0}\"\nset Tutorial_{0} 0", GetParam()));
    Do("wait 1");
    // Switched off again before every press, in case the game turns the spawner back on during the
    // lesson.
    Introduce([] { Spawns().SpawnerOf(SpawnManager::TypeSpawner::NormalGround).Spawning = false; });
    EXPECT_FALSE(Hero().normalGroundEnemyForTutorial);
}

INSTANTIATE_TEST_SUITE_P(Holds, MechanicIntroduction, testing::Values("StayInAir", "SkySurf"));

} // namespace
} // namespace hk
