/*
 * Checks the screens that open during a run: pause, revive, dialogs, offers, the distance bar, the
 * boss bar and tutorials. Most tests hold the hero still with Launch and call the screens
 * directly, while the plane ride and the fall after a crash are really played, since there he
 * moves behind the window. Positions are compared on the interface, where the hero's box is
 * converted before it is held against a window's.
 */
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "game/data/data_manager.h"
#include "game/screens/game_view.h"
#include "game/screens/notifications_view.h"
#include "game/screens/revive_view.h"
#include "game/screens/tutorials/special_tutorial.h"
#include "game/screens/tutorials/tutorial_in_game.h"
#include "platform/files.h"
#include "scenarios/boxes.h"
#include "scenarios/minigame_scenario.h"
#include "scenarios/run_screens.h"

#include <sstream>

namespace hk {
namespace {

TEST_F(RunScreens, TheLaunchsRatingStaysUnderThePauseScreen)
{
    Do("wait 1\ntap\ntap\ntap\nuntil view GameView 10\npress Pause\nwait 0.3");
    const std::vector<Drawable*> drawn = DrawOrder::Collect().interface;
    // Gives a part's place in the drawing order, where a smaller number is drawn earlier and so
    // lies beneath. A part that is not found gives the size of the list, which the assertion below
    // rules out for the rating.
    const auto placeOf = [&](std::string_view part) {
        return std::ranges::find_if(
                   drawn,
                   [&](const Drawable* each) { return each->GetNode().Path().find(part) != std::string::npos; }) -
               drawn.begin();
    };
    ASSERT_LT(placeOf("UI_Notification_TextUISpace"), std::ssize(drawn)) << "the rating shows";
    EXPECT_LT(placeOf("UI_Notification_TextUISpace"), placeOf("PauseView/"));
}

/// The window leaves the hero in sight, and is whole on the screen.
void ExpectBesideTheHero(const Node& window, const nlohmann::json& heroBox, const std::string& where)
{
    const Rect box = BoxOf(window);
    EXPECT_FALSE(Overlap(box, HeroOnInterface(heroBox))) << where;
    const Rect screen = CameraView::Interface().Visible();
    EXPECT_TRUE(screen.Contains(box.min) && screen.Contains(box.max)) << where;
}

// Their ratios are 1.78, 2.33 and 1.33. The tests that ask for more than 1.7 mean the first two.
const Vec2 kShapes[] = {Vec2(1280, 720), Vec2(1680, 720), Vec2(1024, 768)};

TEST_F(RunScreens, ThePauseAndTheReviveLeaveTheHeroInSight)
{
    for (const Vec2 size : kShapes) {
        Quit();
        options.size = size;
        Launch();
        Do("press Pause\nwait 0.5");
        const std::string where = fmt::format("{}x{}", size.x, size.y);
        const Node& panel = *Node::Find("Panel");
        ExpectBesideTheHero(panel, State("heroBox"), "pause " + where);
        // Where the hero is framed well left of the middle, the window keeps its place there.
        if (size.x / size.y > 1.7F) {
            EXPECT_NEAR(BoxOf(panel).Center().x, CameraView::Interface().Visible().Center().x, 0.01F) << where;
        }
        Do("press Continue");
        // At this level the crash leads to the offer of a revive instead of straight to the
        // results.
        Level().level = 3;
        Crash();
        Do("wait 1");
        ASSERT_EQ(State("view"), "ReviveView") << where;
        ExpectBesideTheHero(*Ui().reviveView->GetNode().FindChild("Window"), State("heroBox"), "revive " + where);
    }
}

/// The plane ride carries the hero to the middle of the screen.
class PauseInThePlane : public MinigameScenario {};

TEST_F(PauseInThePlane, StepsAsideFromTheHero)
{
    // At 4:3 no side has the room for the window beside him.
    for (const Vec2 size : {Vec2(1280, 720), Vec2(1680, 720)}) {
        Quit();
        options.size = size;
        Prepare(Special::airplane);
        Reach();
        // The ride goes on for a second between looks, so the window is tried against three places
        // of the hero.
        for (int look = 0; look < 3; ++look) {
            Do("press Pause\nwait 0.3");
            ExpectBesideTheHero(*Node::Find("Panel"), State("heroBox"), fmt::format("{}x{}, {}", size.x, size.y, look));
            Do("press Continue\nwait 1");
        }
    }
}

/// The hero bounces off the shield of world 3 and falls while the revive is on offer.
class ReviveAfterACrash : public Journey {};

TEST_F(ReviveAfterACrash, KeepsClearOfTheHeroAsHeFalls)
{
    for (const Vec2 size : kShapes) {
        Quit();
        options.size = size;
        FlyUntil("world", 3);
        // Raised once world 3 is reached, so that he bounces off its shield instead of breaking
        // through.
        Tuning().portalShield_1_BreakSpeed = 1000;
        FlyToDeath();
        Do("until view ReviveView 10");
        // Twelve looks a quarter of a second apart, the last at 2.75 seconds. The loop ends early
        // if the offer closes, as there is then no window to measure.
        for (int look = 0; look < 12 && State("view") == "ReviveView"; ++look) {
            ExpectBesideTheHero(*Ui().reviveView->GetNode().FindChild("Window"), State("heroBox"),
                                fmt::format("{}x{} after {} s", size.x, size.y, 0.25 * look));
            Do("wait 0.25");
        }
    }
}

TEST_F(RunScreens, ADoubleTapOnTheReviveChargesOnce)
{
    Do("set alienCoins 1000");
    Launch();
    Level().level = 3;
    Crash();
    Do("wait 1");
    // Found once and tapped twice without a pause, so the second tap falls where the button was
    // even if the first has disabled it.
    const Vec2 button = Rehearsal::FindUsable("Revive").value().point;
    Play().Tap(button);
    Play().Tap(button);
    // One revive costs 299, so 1000 leaves 701; a second charge would leave 402.
    EXPECT_EQ(Stored("alienCoins"), 701);
    Do("wait 1");
    EXPECT_EQ(State("view"), "GameView");
    EXPECT_FALSE(Level().isFullyGameOver);
}

TEST_F(RunScreens, TheEndOfARunReportsItsCoinsAlwaysAndItsAlienCoinsOnlyWhenItHasSome)
{
    const std::filesystem::path events = Folders::Locate(options.dataDir, {}).Services() / "analytics.jsonl";
    // Keeps each matching line from "Amount" on, so whatever stands before it does not matter. A
    // file not yet written gives an empty list.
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
    // The file is added to across the restart: the first line is from the first run, and the other
    // two are the coins and alien coins of the second.
    EXPECT_EQ(currencyEvents(), (std::vector<std::string>{R"("Amount":0,"BoosterID":0,"Booster":"SC"}})",
                                                          R"("Amount":0,"BoosterID":0,"Booster":"SC"}})",
                                                          R"("Amount":3,"BoosterID":1,"Booster":"HC"}})"}));
}

TEST_F(RunScreens, AReviveThatHeCannotAffordRunsOutAfterFiveSeconds)
{
    // One short of the price of 299, so Revive cannot be pressed though the offer stands. It is
    // still there after 4.8 seconds and must be gone within one more.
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
    // Opened twice on purpose: the single Accept at the end must still bring the run back.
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
    // Leaves the dialog open over the pause: being offline, the achievements can only answer with
    // it. The test then goes on without pressing Accept, first to the run and then to the results.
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
    // More than a question: when the offer can be made, this call also puts it up. At 5.3 seconds
    // the button can still be pressed, and at 6.3 the offer must be gone.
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
    // Lists the active slots from left to right. Hidden ones are left out, so the current world's
    // name is missing where the bar stands in for it.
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
        // The old level is passed and the level raised afterwards, so the first call moves the bar
        // from world 1 to world 2.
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
    // Lets the first hit's change of the bar pass before the next hit is counted.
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
    // Two presses of a tenth of a second are too short to answer. Of the two long ones that
    // follow, only the first may, so the count ends at one.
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
    // The tap and the back come too early and must be swallowed: time still stands and the card
    // still shows. Only the taps after the further second may close it and let time run again.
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
