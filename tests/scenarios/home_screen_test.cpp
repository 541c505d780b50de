/*
 * Drives the home screen and its windows as a player would, with scripted presses and waits, and
 * checks what is shown, pressable and stored. Quit ends a session, and the next Play or Do
 * continues in a new one with the current options, while stored progress carries over; several
 * loops rely on that, and others reset what would add up. Tests that need a tournament set the
 * clock first, start the game, and then create and accept the tournament in the database.
 * HomeScreen and BoosterShop are two names for the same fixture, which merely groups the tests
 * into two suites.
 */
#include "drive/player/tutorial_follower.h"
#include "engine/render/camera.h"
#include "engine/ui/control.h"
#include "engine/ui/text.h"
#include "game/data/items_by_time.h"
#include "game/meta/boosters/booster_buy_view.h"
#include "game/meta/default_view.h"
#include "game/meta/idle/idle_generator_view.h"
#include "game/run/game.h"
#include "game/screens/localized_text.h"
#include "game/screens/ui_controller.h"
#include "platform/files.h"
#include "scenarios/boxes.h"
#include "scenarios/menu_scenario.h"

#include <regex>
#include <set>

namespace hk {
namespace {

using HomeScreen = MenuScenario;
using BoosterShop = MenuScenario;

TEST_F(HomeScreen, TheBackKeyAsksBeforeLeavingAndClosesWhatIsOpen)
{
    Do("wait 0.1\nback\nwait 0.7");
    EXPECT_TRUE(CanPress("ExitYes"));
    // The second back closes the exit question; the waits give each window time to finish moving
    // before the next key.
    Do("back\nwait 0.7");
    Use("AddBooster");
    EXPECT_EQ(State("view"), "BoosterBuyView");
    Do("back\nwait 0.7");
    EXPECT_EQ(State("view"), "DefaultView");
    // Starting a run at the end shows that the home screen still takes input after all the
    // closing.
    Do("press Play\nuntil scene MainScene 2");
}

TEST_F(HomeScreen, AWindowOpenedAgainWhileItClosesStaysOpenAndNeverLeadsBackToItself)
{
    Do("wait 0.1");
    UIController& ui = Ui();
    ui.OpenBoosterView();
    // The second call finds the window already current. Were it to record that as the view to
    // return to, closing would lead back to the same window.
    ui.OpenBoosterView();
    EXPECT_EQ(ui.boosterView->LastView(), ui.DefaultView.Get());

    Do("wait 1");
    // No wait follows, so the checks below meet the window while it is still closing.
    ui.boosterView->CloseView();
    EXPECT_FALSE(CanPress("Smash/Buttons/Buy")) << "it takes no input while it closes";
    Do("back");
    EXPECT_EQ(ui.GetCurrentView(), ui.boosterView.Get()) << "nor the back key";
    ui.OpenBoosterView();
    // Long enough for the interrupted close to have finished, had it still been running.
    Do("wait 1");
    EXPECT_EQ(State("view"), "BoosterBuyView");
    EXPECT_TRUE(CanPress("Smash/Buttons/Buy"));
    EXPECT_EQ(ui.boosterView->LastView(), ui.DefaultView.Get());

    Do("back\nwait 0.7");
    EXPECT_EQ(State("view"), "DefaultView");
    // The home screen is the root, so returning to it must not leave it a view to go back to.
    EXPECT_EQ(ui.DefaultView->LastView(), nullptr);
}

TEST_F(HomeScreen, AWindowIsReportedAsItOpensButTheStoreOnlyWhenItCanOpen)
{
    Do("set allowDataCollection 1\nset DailyClaim 7\nwait 0.1\noffline");
    Use("AddBooster");
    Do("back\nwait 0.7");
    Ui().OpenStoreView();
    Do("wait 1");
    EXPECT_TRUE(CanPress("Accept")) << "the dialog says why";
    // A missing log reads as empty text, which would satisfy the store check by itself. The
    // booster check before it proves that events were really written.
    const std::string events =
        ReadWholeFile(Folders::Locate(options.dataDir, {}).Services() / "analytics.jsonl").value_or("");
    EXPECT_NE(events.find(R"("WindowName":"booster_View")"), std::string::npos) << events;
    EXPECT_EQ(events.find("storeLite_View"), std::string::npos) << events;
}

TEST_F(HomeScreen, TheTutorialLeavesOnlyWhatItPointsAtAndGrantsItsCoinsEachTime)
{
    Forget({Tutorials::BounceUpgrade, Tutorials::FirstPlay});
    // The lesson is left unfinished, so each new session grants its 100 coins again: 100 after the
    // first, 200 after the second.
    for (const int coins : {100, 200}) {
        Do("wait 0.5\nback\nwait 0.5");
        EXPECT_EQ(Stored("coins"), coins);
        const auto buttons = State("buttons");
        // Asserted rather than expected, because the next line reads the first element.
        ASSERT_EQ(buttons.size(), 1) << buttons;
        EXPECT_EQ(buttons[0]["name"], "Upgrade");
        Quit();
    }
}

TEST_F(HomeScreen, TheGeneratorsLessonWaitsForTheSecondWorldAndLeavesTheMenuFree)
{
    Forget({Tutorials::unlockIdleGenerator, Tutorials::AcelerateIdleGenerator, Tutorials::CompleteIdleGenerator});
    Do("wait 1");
    EXPECT_EQ(State("tutorial"), false);
    // Stored while the session runs; the lesson is then looked for in a new session, after Quit.
    DataBase::SetMaxMapUnlocked(2);
    Quit();

    ASSERT_TRUE(FollowTutorial(Play()));
    EXPECT_TRUE(DataBase::IsTutorialDone(Tutorials::CompleteIdleGenerator));
    EXPECT_TRUE(CanPress("Play"));
}

TEST_F(HomeScreen, TheGiftsLessonWaitsUnderTheDailyReward)
{
    Forget({Tutorials::GiftDunekind, Tutorials::FreeDunekind});
    Do("set allowDataCollection 1\nset UserSessions 3\nwait 1");
    // The daily reward lies on top: it can be closed, while the gift button beneath it cannot be
    // pressed yet.
    EXPECT_TRUE(CanPress("Close"));
    EXPECT_FALSE(CanPress("Gift"));
    ASSERT_TRUE(FollowTutorial(Play()));
    EXPECT_TRUE(DataBase::IsTutorialDone(Tutorials::FreeDunekind));
}

TEST_F(HomeScreen, TheGiftsBadgeComesWithinAMinuteOfTheVideoBeingReady)
{
    ItemsByTime::registerTimeForItem(ItemsByTime::kGiftVideo, 100);
    // Fewer frames a second make the two long waits below cheaper to simulate.
    options.fps = 30;
    Quit();
    options.clock = options.clock->AddSeconds(5);
    // With the 5 seconds added to the clock, about 75 of the 100 have passed here, so the badge
    // must be missing. After the next wait it is about 130, some 30 seconds past the due time and
    // within the minute allowed.
    Do("wait 70");
    EXPECT_FALSE(IsShown("Gift/Badge"));
    Do("wait 55");
    EXPECT_TRUE(IsShown("Gift/Badge"));
}

TEST_F(HomeScreen, TheBannerCountsTheTournamentsDaysDown)
{
    struct Case {
        int day;
        int language;
        std::string_view text;
    };
    // Japanese labels its calendar's days in Latin letters, "DAY 1", and counts them down as days.
    for (const auto& [day, language, text] : {Case{10, 0, "8 Days"}, {18, 0, "1 Day"}, {18, 6, "1 日"}}) {
        Quit();
        options.clock = DateTime(2021, 3, day, 12);
        Play();
        DataBase::SelectLanguage(language);
        DataBase::CreateTournament();
        DataBase::AcceptTournament();
        DataBase::AddCollectableItems(100);
        Do("wait 0.1");
        const auto texts = State("texts");
        EXPECT_EQ(std::count(texts.begin(), texts.end(), text), 1) << texts;
        EXPECT_EQ(IsShown("Tournament/Badge"), day == 18) << "the first reward takes 200";
    }
}

TEST_F(HomeScreen, TheBannersBadgeFollowsAClaimAtOnce)
{
    // After the first milestone's 200, the next takes 600.
    for (const int candies : {650, 1000}) {
        Quit();
        options.clock = DateTime(2021, 3, 10, 12);
        Play();
        DataBase::CreateTournament();
        // Clears the previous pass; otherwise its candies and its claim would count towards this
        // one, and RewardsClaimed would not be 1.
        DataBase::ResetTournament();
        DataBase::AcceptTournament();
        DataBase::AddCollectableItems(candies);
        Do("wait 0.1");
        ASSERT_TRUE(IsShown("Tournament/Badge"));
        Use("Tournament");
        Use("ClaimMilestone");
        EXPECT_EQ(Stored("RewardsClaimed"), 1);
        EXPECT_EQ(IsShown("Tournament/Badge"), candies == 1000) << candies;
    }
}

TEST_F(HomeScreen, TheTournamentsRewardAndItsClaimAreBothCaptioned)
{
    Quit();
    options.clock = DateTime(2021, 3, 10, 12);
    Play();
    DataBase::CreateTournament();
    DataBase::AcceptTournament();
    Do("wait 0.1");
    Use("Tournament");
    const std::string caption = InGameText("TI_Claim");
    const auto texts = State("texts");
    // One caption belongs to the reward and one to its claim, so the same text must appear exactly
    // twice.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), caption), 2) << texts;
}

TEST_F(HomeScreen, WithoutItsRankingTheTournamentsWindowLeavesNoSideEmpty)
{
    Quit();
    options.clock = DateTime(2021, 3, 10, 12);
    Play();
    DataBase::CreateTournament();
    DataBase::AcceptTournament();
    Do("wait 0.1");
    Use("Tournament");
    const Node& window = *Ui().tournamentView->GetNode().FindChild("Window");
    const Rect frame = BoxOf(window);
    const Rect event = BoxOf(*window.FindChild("Columns")->FindChild("Event"));
    EXPECT_FALSE(IsShown("Ranking/RankingTitle"));
    // In a frame 1000 units wide, the event's column must be wider than 800 and its centre within
    // 10 units of the frame's.
    EXPECT_LT(frame.Size().x - event.Size().x, frame.Size().x / 5);
    EXPECT_NEAR(frame.Center().x, event.Center().x, frame.Size().x / 100);
}

TEST_F(HomeScreen, TheBannersRankInThousandsTakesTheLocalesDecimalMark)
{
    // Without consent the rank is made up, and always in the thousands.
    for (const auto& [locale, pattern] :
         {std::pair{"de_CH", R"(3\.\d\d?k)"}, {"de_DE", R"(3,\d\d?k)"}, {"en_US", R"(3\.\d\d?k)"}}) {
        Quit();
        options.locale = locale;
        options.clock = DateTime(2021, 3, 10, 12);
        Play();
        DataBase::CreateTournament();
        DataBase::AcceptTournament();
        Do("wait 0.1");
        const auto texts = State("texts");
        EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                                [pattern](const auto& text) {
                                    return std::regex_match(text.template get<std::string>(), std::regex(pattern));
                                }),
                  1)
            << locale << texts;
    }
}

TEST_F(HomeScreen, EveryWindowFitsOnTheScreenUnderTheTopBar)
{
    // The openers are kept as member pointers and called on a freshly fetched Ui(), since each
    // screen size begins with a new session.
    const std::vector<std::pair<const char*, void (UIController::*)()>> windows{
        {"settings", &UIController::OpenSettingsView},
        {"costumes", &UIController::OpenSkinsView},
        {"parachutes", &UIController::OpenParachutesView},
        {"aircraft", &UIController::OpenPlatformView},
        {"boosters", &UIController::OpenBoosterView},
        {"store", &UIController::OpenStoreView},
        {"gifts", &UIController::OpenGiftView},
        {"coin maker", &UIController::OpenIdleGeneratorView},
        {"daily reward", &UIController::OpenDaily},
        {"tournament", &UIController::OpenTournament},
        {"notice", &UIController::OpenNotice},
        {"ticket", &UIController::openTicket},
        {"dialog", &UIController::openNotification}};
    for (const Vec2 size : {Vec2(1280, 720), Vec2(1680, 720), Vec2(1024, 768)}) {
        Quit();
        options.size = size;
        options.clock = DateTime(2021, 3, 10, 12);
        Do("set TournamentAccepted 1\nwait 0.5");
        for (const auto& [name, open] : windows) {
            if (std::string_view(name) == "coin maker") {
                // It shows one of its pages, as its slot on the home screen chooses.
                Ui().idleGeneratorView->setInformation(false);
            }
            (Ui().*open)();
            Do("wait 1");
            const Rect screen = CameraView::Interface().Visible();
            // The top bar's pieces are gathered anew for each window, after it has opened, so they
            // are compared as they stand at that moment.
            std::vector<Rect> counters;
            for (const Drawable* drawn : DrawOrder::Collect().interface) {
                if (drawn->GetNode().Path().find("TopBar/") != std::string::npos) {
                    counters.push_back(BoxOf(drawn->GetNode()));
                }
            }
            const BaseView& view = *Ui().GetCurrentView();
            for (const Drawable* drawn : DrawOrder::Collect().interface) {
                const Node& node = drawn->GetNode();
                const bool isFrame = node.name == "Window" || node.name == "Ribbon";
                // The slash at the end keeps out a view whose path merely begins with the same
                // letters.
                const bool isInView = node.Path().starts_with(view.GetNode().Path() + "/");
                // Of what the view draws, just its frames and its texts are judged here; other
                // pictures may reach further.
                if (!isInView || (!isFrame && dynamic_cast<const Text*>(drawn) == nullptr)) {
                    continue;
                }
                const Rect box = BoxOf(node);
                EXPECT_TRUE(screen.Contains(box.min) && screen.Contains(box.max))
                    << name << " at " << size.x << "x" << size.y << ": " << node.Path() << " leaves the screen";
                EXPECT_FALSE(std::ranges::any_of(counters, [&](const Rect& each) { return Overlap(each, box); }))
                    << name << " at " << size.x << "x" << size.y << ": " << node.Path() << " covers the top bar";
            }
            // The home's tabs stand on their panel's top edge. A frame whose top ends among them, or just under
            // them, looks as if the tabs were its own: it hides them (but for their rounded tops), or keeps well
            // below them.
            Rect tabs = BoxOf(*Node::Find("PlayerTab"));
            const Rect specials = BoxOf(*Node::Find("SpecialsTab"));
            tabs = {glm::min(tabs.min, specials.min), glm::max(tabs.max, specials.max)};
            // A view without a frame keeps this lowest value and so passes as lying well below the
            // tabs.
            float top = std::numeric_limits<float>::lowest();
            for (const Drawable* drawn : DrawOrder::Collect().interface) {
                const Node& node = drawn->GetNode();
                if ((node.name == "Window" || node.name == "Ribbon") &&
                    node.Path().starts_with(view.GetNode().Path() + "/")) {
                    top = std::max(top, BoxOf(node).max.y);
                }
            }
            // Heights grow upwards. For tabs from 100 to 140, a top at 130 or more hides them and
            // one at 80 or less keeps clear; 90 and 110 both fail.
            EXPECT_TRUE(top >= tabs.max.y - tabs.Size().y / 4 || top <= tabs.min.y - tabs.Size().y / 2)
                << name << " at " << size.x << "x" << size.y << ": its top, at " << top
                << ", stands among the home's tabs or just under them, " << tabs.min.y << " to " << tabs.max.y;
            // What the window holds keeps clear of its frame's edge, or hangs across it by its middle, as a button
            // may; the close button sits on the corner, and rays and faint glows may spread past it.
            const Node* window = view.GetNode().FindChild("Window");
            // Without a Window the loop below skips every piece, so the screen merely stands in to
            // give the frame a value.
            const Rect frame = window != nullptr ? BoxOf(*window) : screen;
            const float margin = frame.Size().y / 80;
            // Several drawn parts can belong to one control, which is judged once, by the box of
            // the whole control.
            std::set<const Node*> judged;
            for (const Drawable* drawn : DrawOrder::Collect().interface) {
                const Control* control = drawn->GetNode().FindInParents<Control>();
                const Node& piece = control != nullptr ? control->GetNode() : drawn->GetNode();
                const Rect box = BoxOf(piece);
                // The insertion comes last on purpose: a part skipped for being faint does not
                // mark its control as judged, so a solid part of it can still bring the check
                // about.
                if (window == nullptr || !piece.Path().starts_with(window->Path() + "/") ||
                    piece.Path().find("/Ribbon") != std::string::npos ||
                    piece.name.find("Close") != std::string::npos || piece.name == "Rays" || drawn->color.a < 0.5F ||
                    box.Size().y <= 0 || !judged.insert(&piece).second) {
                    continue;
                }
                const Vec2 centre = box.Center();
                // A fifth of the piece's own size: a button 100 wide hangs across a side if its
                // centre is less than 20 from that edge.
                const Vec2 reach = box.Size() / 5.0F;
                const bool acrossSide =
                    std::min(std::abs(centre.x - frame.min.x), std::abs(centre.x - frame.max.x)) < reach.x;
                // The top edge has no such allowance: a piece that crosses it fails, unless it
                // also hangs across a side.
                const bool acrossBottom = std::abs(centre.y - frame.min.y) < reach.y;
                const bool inside = box.min.x >= frame.min.x + margin && box.max.x <= frame.max.x - margin &&
                                    box.min.y >= frame.min.y + margin && box.max.y <= frame.max.y - margin;
                EXPECT_TRUE(inside || acrossSide || acrossBottom)
                    << name << " at " << size.x << "x" << size.y << ": " << piece.Path() << " crowds the frame's edge";
            }
            // Closes the window before the next is opened, so that each is measured over the plain
            // home screen.
            Do("back\nwait 1");
        }
    }
}

TEST(BoosterPrices, OnlyExactlyThreeFiveAndTenAreCheaper)
{
    // The cheaper prices match 5, 10 and 15 percent off with the fraction dropped: 3 x 99 = 297
    // becomes 282, 495 becomes 445 and 990 becomes 841. Four and eleven pay in full, so a discount
    // belongs to its exact quantity and not to a range.
    for (const auto& [quantity, price] :
         {std::pair{1, 99}, {2, 198}, {3, 282}, {4, 396}, {5, 445}, {10, 841}, {11, 1089}}) {
        EXPECT_EQ(BoosterBuyView::OperationCost(quantity, 99), price);
    }
}

TEST_F(BoosterShop, EachCardSellsItsOwnBoosterAndForgetsItsQuantityOnClosing)
{
    // Exactly the price of the basket: 282 for three cameras, 99 for a racquet and 99 for a smash.
    Do("set alienCoins 480");
    for (const char* name : {"AddBooster", "Camera/Buttons/More", "Camera/Buttons/More", "Camera/Buttons/Buy",
                             "Racquet/Buttons/Buy", "Smash/Buttons/Buy"}) {
        Use(name);
    }
    EXPECT_EQ(Stored("cameraBoost"), 3);
    EXPECT_EQ(Stored("raquetBoost"), 1);
    EXPECT_EQ(Stored("smashBoost"), 1);
    EXPECT_EQ(Stored("alienCoins"), 0);
    EXPECT_TRUE(Shows("282"));

    Use("Close");
    Use("AddBooster");
    // The window that opens again has gone back from three cameras, so their price is no longer
    // shown.
    EXPECT_FALSE(Shows("282"));
}

TEST_F(BoosterShop, APlayerWhoIsShortIsSentTowardsTheStoreOnce)
{
    // One coin short of the 99 that a single booster costs.
    Do("set alienCoins 98\noffline");
    Use("AddBooster");
    Use("Smash/Buttons/Buy");
    EXPECT_EQ(Stored("alienCoins"), 98);
    Use("Accept");

    Use("AddBooster");
    Use("Close");
    // After the first detour, closing the shop must lead home and not towards the store again.
    EXPECT_EQ(State("view"), "DefaultView");
}

TEST_F(BoosterShop, TheLaterLessonsGiveOneRacquetAndThenOneCamera)
{
    Forget({Tutorials::AddBoosterRaquet, Tutorials::Booster_RaquetBuy, Tutorials::PlayRaquetBooster,
            Tutorials::AddBoosterCamera, Tutorials::Booster_CameraBuy, Tutorials::PlayCameraBooster});
    // Each session teaches one lesson: the first leaves a racquet and no camera, the second adds
    // the camera and leaves the racquet count at 1.
    for (const int cameras : {0, 1}) {
        ASSERT_TRUE(FollowTutorial(Play()));
        EXPECT_EQ(State("scene"), "MainScene");
        EXPECT_EQ(DataBase::GetBoost("raquetBoost"), 1);
        EXPECT_EQ(DataBase::GetBoost("cameraBoost"), cameras);
        Quit();
    }
}

TEST_F(BoosterShop, ADoubleTapTakesOneFreeBooster)
{
    Forget({Tutorials::AddBoosterRaquet, Tutorials::Booster_RaquetBuy, Tutorials::PlayRaquetBooster});
    bool tapped = false;
    // Follows the lesson step by step until it points at the free booster; the limit keeps a stuck
    // lesson from looping forever.
    for (int step = 0; step < 4 && !tapped; ++step) {
        Play().Wait(1.2);
        const std::optional<UsableControl> pointed = PointedControl();
        ASSERT_TRUE(pointed) << Do("state");
        if (pointed->node->name == "Free") {
            Play().Tap(pointed->point);
            // The second tap lands on the same point with no wait between, before the window has
            // had time to close.
            Play().Tap(pointed->point);
            tapped = true;
        } else {
            TakeTutorialStep(Play());
        }
    }
    // Without this, a lesson that never reached the free booster would be judged as if the double
    // tap had happened.
    ASSERT_TRUE(tapped);
    Do("wait 1");
    EXPECT_EQ(DataBase::GetBoost("raquetBoost"), 1);
    EXPECT_EQ(State("view"), "DefaultView");
}

} // namespace
} // namespace hk
