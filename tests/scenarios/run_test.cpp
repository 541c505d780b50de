// Whole runs, played by finger from the gauge to the results.
#include "drive/player/fair_player.h"
#include "engine/core/time.h"
#include "game/data/database.h"
#include "game/run/camera_control.h"
#include "game/run/game.h"
#include "game/run/game_control.h"
#include "game/run/level_manager.h"
#include "scenarios/run_scenario.h"

namespace hk {
namespace {

using WholeRun = RunScenario;

// Pays out whole runs for players with different numbers of finished runs, and checks what the run
// leaves in the database against what the level counted.
TEST_F(WholeRun, EndsOnTheResultsAndIsPaidOnce)
{
    // Each of the first runs has a grid of its own, and more kinds of enemy.
    for (const int finishedRuns : {0, 1, 2, 6}) {
        SCOPED_TRACE(finishedRuns);
        options.seed = 10 + finishedRuns;
        NewPlayer(finishedRuns);
        // A balance other than zero shows that the pay is added to it and does not replace it.
        DataBase::SetCoins(7);

        ASSERT_TRUE(FairPlayer(Play()).PlayRun(300));
        // The run is already over here, so this is a second game over. If 30 coins were collected,
        // the balance has to be 37; paying twice would make it 67.
        Game().GameOver(0);
        Do("wait 5");

        EXPECT_EQ(State("view"), "GameOverView");
        EXPECT_GT(Level().normalCoins, 0);
        EXPECT_EQ(DataBase::GetCoins(), 7 + Level().normalCoins);
        EXPECT_EQ(DataBase::GetGamesSessionsFullyCompleted(), finishedRuns + 1);
        EXPECT_EQ(DataBase::GetMaxDistance(), ToInt(Level().GetCharacterDistance()));
        EXPECT_EQ(DataBase::GetWorldDeathsCounter(Level().level), 1);
        EXPECT_GT(DataBase::GetEnemyHitCounter(DataBase::Enemies::Purple), 0);
    }
}

TEST_F(WholeRun, DependsOnTheSeedAlone)
{
    // The seed is set before the player is made, because a driver takes its options when it is
    // built.
    const auto play = [this](int seed) {
        options.seed = seed;
        NewPlayer(2);
        FairPlayer(Play()).PlayRun(20);
        return nlohmann::json{State("distance"), State("coins"), State("heroY"), State("nodes")};
    };
    const nlohmann::json first = play(3);
    EXPECT_EQ(play(3), first);
    // Without a seed that gives another result, a game that ignored the seed would pass as well.
    EXPECT_NE(play(4), first);
}

TEST_F(WholeRun, DrawsTheHeroWithoutJolts)
{
    // A jolt is a move that reverses twice in a row, by more than half a pixel each time. It is measured in the world,
    // as the camera reframing him at his first bounce would count as a move on screen.
    constexpr float kPixelsPerUnit = 360 / 5.4F;
    // In pixels: at 360 / 5.4, about 66.7 pixels to a unit, it is 0.0075 units.
    constexpr float kSmallestMove = 0.5F;
    for (const int seed : {5, 15}) {
        SCOPED_TRACE(seed);
        options.seed = seed;
        NewPlayer(6);
        Launch();
        std::vector<float> heights;
        // The condition is never met. It is there to note the hero's height each time it is asked,
        // while the limit of 20 ends the play.
        FairPlayer(Play()).PlayUntil(
            [&heights] {
                heights.push_back(Hero().GetNode().DrawnPosition().y * kPixelsPerUnit);
                return false;
            },
            20);
        // Three moves need four heights, so the first frame that can be judged is 3; a shorter
        // list is not judged at all.
        for (std::size_t frame = 3; frame < heights.size(); ++frame) {
            const std::array moves{heights[frame - 2] - heights[frame - 3], heights[frame - 1] - heights[frame - 2],
                                   heights[frame] - heights[frame - 1]};
            // Moves of 0.8, -0.7 and 0.9 are a jolt: both products are negative and each move is
            // above 0.5. With -0.3 in the middle they are not, and neither is a plain bounce such
            // as -3, 2, 2, which reverses once.
            const bool isJolt = moves[0] * moves[1] < 0 && moves[1] * moves[2] < 0 &&
                                std::ranges::all_of(moves, [](float move) { return std::abs(move) > kSmallestMove; });
            EXPECT_FALSE(isJolt) << "frame " << frame << ": " << moves[0] << ", " << moves[1] << ", " << moves[2];
        }
    }
}

TEST_F(WholeRun, StandsStillWhilePaused)
{
    NewPlayer();
    Launch();
    for (const char* pause : {"press Pause", "back", "background\nforeground"}) {
        SCOPED_TRACE(pause);
        Do(pause);
        Do("until status Paused 1\nwait 0.1");
        // Taken only once the status is Paused, so that movement before the pause took hold does
        // not count.
        const nlohmann::json held{State("distance"), State("heroY")};
        Do("wait 2");
        EXPECT_EQ((nlohmann::json{State("distance"), State("heroY")}), held);

        PressWhenReady("Continue");
        Do("until status GameInProgress 2\nwait 0.6");
        // The first held value is the distance. The height is not compared, as it can come back to
        // the same value in play.
        EXPECT_GT(State("distance"), held[0]);
        EXPECT_EQ(State("view"), "GameView");
    }
}

TEST_F(WholeRun, RestartsFromThePauseUnpaidAndFromTheResultsPaid)
{
    NewPlayer();
    // With no coin collected, the check below that the abandoned run paid nothing would prove
    // nothing.
    PlayUntil([] { return Level().normalCoins > 0; });
    Do("back");
    PressWhenReady("Restart");
    Do("until view LaunchView 5");
    EXPECT_EQ(State("status"), "BeforeGameStart");
    EXPECT_EQ(State("distance"), 0);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(DataBase::GetCoins(), 0);

    ASSERT_TRUE(FairPlayer(Play()).PlayRun(300));
    // Read before the restart, which sets the level's count back to zero.
    const int earned = Level().normalCoins;
    PressWhenReady("TapContinue");
    PressWhenReady("Restart");
    Do("until view LaunchView 5");
    EXPECT_EQ(State("coins"), 0);
    // Equal to the second run's coins alone, so nothing of the abandoned run was paid late.
    EXPECT_EQ(DataBase::GetCoins(), earned);
}

TEST_F(WholeRun, GoesOnWithARacquet)
{
    NewPlayer(6);
    DataBase::SetBoost(DataBase::booster::raquetBoost, 1);
    PressWhenReady("UI_BU_ButtonRaquet");
    Launch();
    Do("until status GameOver 120");
    const float deathDistance = Level().GetCharacterDistance();
    // The coins are not paid at this death, since the racquet still lets the run go on.
    EXPECT_EQ(DataBase::GetCoins(), 0);

    // The revive can be paused, although the hero is dead.
    Do("back\nwait 3");
    EXPECT_EQ(State("view"), "PauseView");
    EXPECT_EQ(State("status"), "GameOver");
    PressWhenReady("Continue");
    Do("until status GameInProgress 10");
    EXPECT_GT(State("speed"), Level().maximumSpeed);

    ASSERT_TRUE(FairPlayer(Play()).PlayRun(300));
    EXPECT_GT(State("distance"), deathDistance + 10);
    // The balance was zero at the first death, so this holds only if the run is paid once, at its
    // real end.
    EXPECT_EQ(DataBase::GetCoins(), Level().normalCoins);
    EXPECT_EQ(DataBase::GetBoost(DataBase::booster::raquetBoost), 0);
}

} // namespace
} // namespace hk
