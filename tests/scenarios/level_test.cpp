/*
 * Rules of a run that the level keeps: speed, earnings, unlocked mechanics, the boss and the
 * camera's zoom. The tests set the level's fields directly or call its methods, let time pass, and
 * compare exact values. Where a result has to outlive the run, it is read from the stored profile.
 */
#include "engine/render/camera.h"
#include "game/data/data_manager.h"
#include "game/data/database.h"
#include "game/player/player_controller.h"
#include "game/run/camera_control.h"
#include "game/run/game_control.h"
#include "game/run/level_manager.h"
#include "game/run/portals/world_portal.h"
#include "scenarios/run_scenario.h"

namespace hk {
namespace {

using RunLevel = RunScenario;

TEST_F(RunLevel, MeltsExtraSpeedAtOneRateAndKeepsItsFloor)
{
    NewPlayer();
    Hover();
    LevelManager& level = Level();
    level.maximumSpeed = 30;
    level.currentSpeed = 28;
    Do("wait 0.2");
    // The two bonuses lift 28 to 40. One second later about 35 is left, so they melt together at
    // about 5 a second and not each at its own rate. Two more seconds would lead to 25, but the
    // decay stops at the limit of 30.
    level.AddSpeed(7);
    level.AddSpeed(5);
    Do("wait 1");
    EXPECT_NEAR(level.currentSpeed, 35, 0.6);
    Do("wait 2");
    EXPECT_EQ(level.currentSpeed, 30);

    // The flag decides where a large loss ends: at the minimum speed, or at a standstill.
    level.ReduceSpeed(100, /*evaluateMinSpeed=*/true);
    EXPECT_EQ(level.currentSpeed, level.minimumSpeed);
    level.ReduceSpeed(100, /*evaluateMinSpeed=*/false);
    EXPECT_EQ(level.currentSpeed, 0);
}

TEST_F(RunLevel, PaysTheCameraBonusAndStoresWhatWasDiscovered)
{
    NewPlayer();
    DataBase::SetEnemyHitCounter(DataBase::Enemies::Biter_king, 40);
    Play().Start();
    Tuning().cameraBoosterCoinsMulti = 2.5F;
    Level().isCameraBoosterUsed = true;
    Level().AddCoins(7);
    Level().AddAlienCoins(2);
    Level().biter_KingEnemiesHitCounter += 2;
    Level().AddEnemyToUnlock("spider");
    // The same name twice must leave one entry in the list.
    Level().AddEnemyToUnlock("spider");
    EXPECT_EQ(Level().GetEnemiesToUnlock().size(), 1U);
    EXPECT_EQ(Level().GetTotalBiterEnemiesHit(), 2);

    const int alienCoins = DataBase::GetAlienCoins();
    Game().GameOver(0);
    // 7 coins times 2.5 are 17.5, and the fraction is dropped. Alien coins are not multiplied, and
    // the 2 biters hit are added to the 40 already stored.
    EXPECT_EQ(DataBase::GetCoins(), 17);
    EXPECT_EQ(DataBase::GetAlienCoins(), alienCoins + 2);
    EXPECT_EQ(Stored("Stats_EnemyHitCounter_Biter_king"), 42);
    EXPECT_TRUE(DataBase::isUnlockSpecial("spider"));
}

TEST_F(RunLevel, UnlocksOneHoldMechanicARunAndRotatesThem)
{
    using enum CharacterMechanic;
    // World 4 unlocks a mechanic and worlds 1 to 3 do not. The first visit brings StayInAir, which
    // then takes turns with Default; the second brings SkySurf, after which the turn returns to
    // Default.
    const std::pair<int, CharacterMechanic> runs[] = {{2, Default},   {4, StayInAir}, {3, Default},
                                                      {1, StayInAir}, {4, SkySurf},   {1, Default}};
    NewPlayer(6);
    for (const auto& [world, next] : runs) {
        Play().Start();
        Level().level = world;
        Level().SaveNextCharacterMechanic();
        EXPECT_EQ(DataBase::CurrentMechanic(), next) << "after world " << world;
        Quit();
    }
}

TEST_F(RunLevel, KeepsThePortalAwayFromTheBoss)
{
    NewPlayer();
    Hover();
    Level().isBossTesting = true;
    Level().IncreaseLevel();
    // The hero is moved to the very distance at which the portal is due, yet the boss fight takes
    // its place.
    Level().UpdateCharacterDistance(Level().portalDistance);
    EXPECT_TRUE(Level().isFinalStageBossFight);
    EXPECT_FALSE(Level().worldPortal->IsEnabled());
}

TEST_F(RunLevel, CameraZoomsFromTheLeftEdgeAndComesBack)
{
    NewPlayer();
    Play().Start();
    CameraControl& camera = GameCamera();
    const auto sizeAfter = [this](double seconds) {
        Play().Wait(seconds);
        return Camera::MainView().size;
    };

    camera.ZoomAndReset(6, 2.5F, 1);
    // Halfway from the resting size of 5.4 to 6. At 3 s the zoom still holds, and at 3.8 s it is
    // back at exactly 5.4.
    EXPECT_NEAR(sizeAfter(0.3), 5.7, 0.02);
    EXPECT_EQ(sizeAfter(2.7), 6);
    // The zoom must keep the left edge of the view where it was, so the extra width appears on the
    // right.
    EXPECT_NEAR(Camera::MainView().Visible().min.x, camera.bottomLeftBounds.x, 0.01);
    EXPECT_EQ(sizeAfter(0.8), 5.4F);

    // A minigame's zoom holds against a bomb's.
    camera.Zoom(4.6F, 2, /*enableZoomCameraAndReset=*/false);
    camera.ZoomAndReset(6, 0, 1);
    EXPECT_EQ(sizeAfter(4), 4.6F);
}

} // namespace
} // namespace hk
