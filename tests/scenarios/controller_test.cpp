/*
 * Checks how the one game control lives through scene loads, pauses, slow motion, restarts and
 * game overs. The tests prepare a profile before they start the game, then drive it by commands or
 * direct calls and read the shared clock, the stored values and the control's own state.
 */
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "game/data/database.h"
#include "game/data/prefs_codec.h"
#include "game/player/player_controller.h"
#include "game/run/game_control.h"
#include "game/run/level_manager.h"
#include "game/services/social/achieves_manager.h"
#include "scenarios/run_scenario.h"

namespace hk {
namespace {

using Controller = RunScenario;

TEST_F(Controller, TakesOverEveryLaterSceneAndMakesItsServicesOnce)
{
    // This scene holds the game control alone, so the control first starts with no hero and no
    // level to bind.
    WriteAsset("scenes/Bare.yaml", "nodes: [{from: services/game_control}]");
    options.scene = "Bare";
    NewPlayer();
    Play().Start();
    const GameControl* first = &Game();
    EXPECT_FALSE(Game().allowDataCollection);
    EXPECT_NE(Node::Find("VideoAdManagerEvents"), nullptr) << "consent is read only after the first binding";
    EXPECT_TRUE(Prefs().HasKey("InternetReachable"));
    EXPECT_EQ(Prefs().GetString("achievesArray"), "AnoAAAAAAAAAAAAAAAAAAAAAAAAA");

    // The order matters: a run is entered, loaded over itself, and left for a scene without a
    // level, where the control must let go of its level manager.
    for (const std::string scene : {"MainScene", "MainScene", "Bare"}) {
        Scenes::Load(scene);
        Do("wait 21");
        const bool isRun = scene != "Bare";
        EXPECT_EQ(&Game(), first);
        EXPECT_EQ(Node::AllOfType<GameControl>().size(), 1U);
        EXPECT_EQ(Node::AllOfType<AchievesManager>().size(), 1U);
        EXPECT_EQ(Node::AllOfType<PlayerController>().size(), isRun ? 1U : 0U);
        EXPECT_EQ(Game().typeScene == GameControl::TypeScene::Gameplay, isRun);
        EXPECT_EQ(static_cast<bool>(Game().levelManager), isRun);
    }
    Do("back\nbackground\nforeground");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Stored("timeInGame"), 2.0);
}

TEST_F(Controller, PadsShortAchievementFlagsAndKeepsLongOnes)
{
    for (const std::size_t stored : {3U, 200U}) {
        NewPlayer();
        // The flags are stored between making the profile and starting, because the control has
        // them in memory once started.
        PrefsCodec::SetBoolArray("achievesArray", std::vector(stored, true));
        Play().Start();
        std::vector expected(stored, true);
        // The longer length wins: 3 flags are filled up with false to the full count, while a
        // stored array longer than that is not cut.
        expected.resize(std::max<std::size_t>(stored, AchievesManager::kFlagCount), false);
        EXPECT_EQ(Game().achievesArray, expected);
    }
}

TEST_F(Controller, PausesEverySlowMotionAndResumesOne)
{
    NewPlayer();
    Play().Start();
    Game().SetSlowMotion(4, 0.1F, 0, 0.5F);
    // Two slow motions overlap, so the pause has to stop both; one left running could move the
    // time scale off zero during the two seconds' wait.
    Game().SetSlowMotion(4, 0.2F, 0, 0.5F);
    Do("wait 0.1\nback\nwait 2");
    EXPECT_EQ(Time::Scale(), 0);

    Do("back");
    // A scale strictly between 0 and 0.1 shows that slow motion was taken up again; a plain resume
    // would give 1.
    EXPECT_TRUE(Play().WaitUntil([] { return Time::Scale() > 0 && Time::Scale() < 0.1F; }, 1));
    Do("wait 1");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Time::PhysicsStep(), Time::kDefaultPhysicsStep);
    EXPECT_FALSE(Game().inSlowMotion);
}

TEST_F(Controller, LoadsOnceAndLeavesSlowMotionBehind)
{
    NewPlayer();
    Play().Start();
    int loads = 0;
    Scenes::Loaded().Subscribe(&Profile(), [&loads] { ++loads; });
    Game().SetSlowMotion(4, 0.01F, 0, 10);
    Game().RestartGame();
    Do("wait 0.2");
    // The second restart comes while the first is still under way, and must not add a load of its
    // own.
    Game().RestartGame();
    Do("wait 3");

    EXPECT_EQ(loads, 1);
    EXPECT_FALSE(Game().isLoadingScene);
    EXPECT_FALSE(Game().inSlowMotion);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Time::PhysicsStep(), Time::kDefaultPhysicsStep);
}

TEST_F(Controller, OffersAReviveByWorldAndFinishedRuns)
{
    // The cases stand on both sides of each limit. In world 2, three finished runs bring no offer
    // and four do; worlds 3 and 5 offer at once; worlds 1 and 6 refuse even after nine.
    const struct {
        int world;
        int finishedRuns;
        bool isOffered;
    } cases[] = {{1, 9, false}, {2, 3, false}, {2, 4, true}, {3, 0, true}, {5, 0, true}, {6, 9, false}};

    for (const auto& [world, finishedRuns, isOffered] : cases) {
        SCOPED_TRACE(fmt::format("world {} after {} runs", world, finishedRuns));
        NewPlayer(finishedRuns);
        Play().Start();
        Level().level = world;
        Game().GameOver(0);
        EXPECT_EQ(State("view") == "ReviveView", isOffered);
        EXPECT_EQ(Level().isFullyGameOver, !isOffered);
        // An offer puts the counter three past the finished runs, so 4 gives 7; without one it
        // reads 5.
        EXPECT_EQ(DataBase::GetNumSessionReviveViewWillBeCalled(), isOffered ? finishedRuns + 3 : 5);
    }
}

} // namespace
} // namespace hk
