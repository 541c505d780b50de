#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "game/screens/game_view.h"
#include "game/screens/notifications_view.h"
#include "game/screens/revive_view.h"
#include "game/screens/tutorials/special_tutorial.h"
#include "game/screens/tutorials/tutorial_in_game.h"
#include "platform/files.h"
#include "scenarios/boxes.h"
#include "scenarios/run_screens.h"

#include <sstream>

namespace hk {
namespace {

TEST_F(RunScreens, TheLaunchsRatingStaysUnderThePauseScreen)
{
    Do("wait 1\ntap\ntap\ntap\nuntil view GameView 10\npress Pause\nwait 0.3");
    const std::vector<Drawable*> drawn = DrawOrder::Collect().interface;
    const auto placeOf = [&](std::string_view part) {
        return std::ranges::find_if(
                   drawn,
                   [&](const Drawable* each) { return each->GetNode().Path().find(part) != std::string::npos; }) -
               drawn.begin();
    };
    ASSERT_LT(placeOf("UI_Notification_TextUISpace"), std::ssize(drawn)) << "the rating shows";
    EXPECT_LT(placeOf("UI_Notification_TextUISpace"), placeOf("PauseView/"));
}

TEST_F(RunScreens, ThePauseAndTheReviveLeaveTheHeroInSight)
{
    for (const Vec2 size : {Vec2(1280, 720), Vec2(1680, 720), Vec2(1024, 768)}) {
        Quit();
        options.size = size;
        Launch();
        Do("press Pause\nwait 0.5");
        const std::string where = fmt::format("{}x{}", size.x, size.y);
        EXPECT_FALSE(Overlap(BoxOf(*Node::Find("Panel")), HeroOnInterface(State("heroBox")))) << "pause " << where;
        Do("press Continue");
        Level().level = 3;
        Crash();
        Do("wait 1");
        ASSERT_EQ(State("view"), "ReviveView") << where;
        const Node& window = *Ui().reviveView->GetNode().FindChild("Window");
        EXPECT_FALSE(Overlap(BoxOf(window), HeroOnInterface(State("heroBox")))) << "revive " << where;
    }
}

TEST_F(RunScreens, ADoubleTapOnTheReviveChargesOnce)
{
    Do("set alienCoins 1000");
    Launch();
    Level().level = 3;
    Crash();
    Do("wait 1");
    const Vec2 button = Rehearsal::FindUsable("Revive").value().point;
    Play().Tap(button);
    Play().Tap(button);
    EXPECT_EQ(Stored("alienCoins"), 701);
    Do("wait 1");
    EXPECT_EQ(State("view"), "GameView");
    EXPECT_FALSE(Level().isFullyGameOver);
}

TEST_F(RunScreens, TheEndOfARunReportsItsCoinsAlwaysAndItsAlienCoinsOnlyWhenItHasSome)
{
    const std::filesystem::path events = Folders::Locate(options.dataDir, {}).Services() / "analytics.jsonl";
    const auto currencyEvents = [&events] {
        std::vector<std::string> found;
        std::istringstream lines(ReadWholeFile(events).value_or(""));
        for (std::string line; std::getline(lines, line);) {
            if (line.find(R"("event":"GetCurrency")") != std::string::npos) {
                found.push_back(line.substr(line.find(R"("Amount")")));
            }
        }
        return found;
    };
    Launch();
    Crash();
    EXPECT_EQ(currencyEvents(), std::vector<std::string>{R"("Amount":0,"BoosterID":0,"Booster":"SC"}})"});

    Quit();
    Launch();
    Level().alienCoins = 3;
    Crash();
    EXPECT_EQ(currencyEvents(), (std::vector<std::string>{R"("Amount":0,"BoosterID":0,"Booster":"SC"}})",
                                                          R"("Amount":0,"BoosterID":0,"Booster":"SC"}})",
                                                          R"("Amount":3,"BoosterID":1,"Booster":"HC"}})"}));
}

TEST_F(RunScreens, AReviveThatHeCannotAffordRunsOutAfterFiveSeconds)
{
    Do("set alienCoins 298");
    Launch();
    Level().level = 3;
    Crash();
    Do("wait 4.8");
    EXPECT_TRUE(CanPress("Decline"));
    EXPECT_FALSE(CanPress("Revive"));
    Do("until view GameOverView 1");
}

TEST_F(RunScreens, TheDialogReopensDuringItsCloseWithThePanelSelectedLast)
{
    Launch();
    Ui().notifications->SelectTypeNotificacion("rateUs");
    Ui().openNotification();
    Ui().openNotification();
    Do("offline\nwait 1\npress RateYes\nwait 1");
    EXPECT_FALSE(DataBase::IsRateUsDone());
    EXPECT_FALSE(CanPress("RateYes"));
    Do("press Accept\nwait 0.5");
    EXPECT_EQ(State("view"), "GameView");
    EXPECT_TRUE(CanPress("Pause"));
}

TEST_F(RunScreens, TheDialogLeftOverARunMakesWayForWhateverOpensNext)
{
    Launch();
    const char* const kLeaveDialogOpen = "offline\npress Pause\npress Achievements\nwait 1";
    Do(kLeaveDialogOpen);
    EXPECT_TRUE(CanPress("Accept"));
    Do("background\nforeground\npress Continue");
    EXPECT_EQ(State("view"), "GameView");

    Do(kLeaveDialogOpen);
    Crash();
    PressWhenReady("Restart");
    Do("until view LaunchView 3");
}

TEST_F(RunScreens, TheLuckyBlastGoesAwayWhenItLapsesOrIsWithdrawn)
{
    Launch();
    GameView& display = *Ui().gameView;
    ASSERT_TRUE(display.CanActiveButtonView());
    Do("wait 0.8");
    EXPECT_TRUE(Shows("5 s"));
    Do("wait 4.5");
    EXPECT_TRUE(CanPress("LuckyBlastVideo"));
    Do("wait 1");
    EXPECT_FALSE(Shows("Lucky Blast"));

    ASSERT_TRUE(display.CanActiveButtonView());
    display.ForceHideButton();
    Do("wait 1.2");
    EXPECT_FALSE(Shows("Lucky Blast"));

    Do("offline");
    EXPECT_FALSE(display.CanActiveButtonView());
}

TEST_F(RunScreens, TheDistanceBarTakesTheCurrentWorldsPlaceInTheStrip)
{
    Launch();
    const auto strip = [] {
        std::string names;
        for (const Node* slot : Node::Find("WorldStrip")->Children()) {
            names += slot->IsActive() ? slot->name + " " : "";
        }
        return names;
    };
    EXPECT_EQ(strip(), "BarSlot World2 World3 World4 World5 ");
    for (const char* expected : {"World1 BarSlot World3 World4 World5 ", "World1 World2 BarSlot World4 World5 ",
                                 "World1 World2 World3 BarSlot World5 ", "World1 World2 World3 World4 BarSlot "}) {
        Ui().gameView->UpdateLevelCheckPoints(Level().level++);
        EXPECT_EQ(strip(), expected);
    }
    EXPECT_NE(Node::Find("Crown"), nullptr);
}

TEST_F(RunScreens, EachBossHitStoresOnePointLess)
{
    Do("set BossHealth 3");
    Launch();
    GameView& display = *Ui().gameView;
    display.ShowBossBar();
    display.UpdateBossBar(/*defeated=*/false);
    EXPECT_EQ(Stored("BossHealth"), 2);
    Do("wait 1.1");
    display.UpdateBossBar(/*defeated=*/false);
    EXPECT_EQ(Stored("BossHealth"), 1);
    display.UpdateBossBar(/*defeated=*/true);
    EXPECT_EQ(Stored("BossHealth"), 0);
}

TEST_F(RunScreens, AHoldStepIgnoresTapsAndAnswersOnce)
{
    Launch();
    int answers = 0;
    Ui().normalTutorial->SetDataTutorial("StayInAir_4", nullptr, DataBase::handPostion::bottomMiddle,
                                         DataBase::handAnimation::pressAndHold, {}, /*activateBackPanel=*/false,
                                         [&answers] { ++answers; });
    Ui().OpenTutorial(*Ui().normalTutorial, /*pauseGameplay=*/true, /*stopSFX=*/false);
    Do("down\nwait 0.1\nup\ndown\nwait 0.1\nup");
    EXPECT_EQ(answers, 0);
    Do("down\nwait 1\nup\ndown\nwait 1\nup");
    EXPECT_EQ(answers, 1);
}

TEST_F(RunScreens, TheMinigameCardClosesOnlyAfterItsHandHasTapped)
{
    Forget(Tutorials::jetPack);
    Launch();
    Ui().specialTutorial->SetInformation(Tutorials::jetPack);
    Ui().OpenTutorial(*Ui().specialTutorial, /*pauseGameplay=*/true, /*stopSFX=*/true);
    Do("wait 0.8\ntap\nback\nwait 1");
    EXPECT_EQ(State("timeScale"), 0);
    EXPECT_TRUE(Shows("Jetpack"));
    EXPECT_TRUE(Shows("Tap to fly up."));
    Do("tap\ntap\nuntil tutorial false 1");
    EXPECT_EQ(State("timeScale"), 1);
    EXPECT_TRUE(DataBase::IsTutorialDone(Tutorials::jetPack));
}

} // namespace
} // namespace hk
