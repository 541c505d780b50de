/*
 * Plays runs to their end and checks what follows: tutorial steps, tallies, ads, sharing, the
 * raffle ticket and where the panels lie on screen. The tests built on RunScreens hold the hero in
 * an empty sky with Launch and then end the run by hand with Crash; those built on Journey really
 * fly until he dies, under tuned physics. Both drive the game with short scripts through Do and
 * read it back with State, Shows and CanPress. The screen size, the consent to ads and the scene
 * patch are changed only after Quit, so that the next launch starts with them.
 */
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "game/data/text_format.h"
#include "game/screens/game_over_view.h"
#include "game/services/device/share_controller.h"
#include "platform/desktop.h"
#include "platform/files.h"
#include "platform/full_disk.h"
#include "platform/local/local_services.h"
#include "platform/platform.h"
#include "platform/services/hosted_services.h"
#include "scenarios/boxes.h"
#include "scenarios/journey.h"
#include "scenarios/run_screens.h"

namespace hk {
namespace {

using enum DataBase::Tutorials;

// Gives these tests a suite name of their own. The set-up is that of RunScreens: tutorials done
// and ads consented to, unless a test changes it.
class ResultsScreen : public RunScreens {};

/// Where a label's lettering lies on the interface when it is drawn at `scale`.
Rect InkAt(const Text& label, float scale)
{
    // The world matrix already holds the node's present scale, so that is divided out before the
    // wanted one goes in. A label caught at 0.5 and asked for at 1.1 gives a factor of 2.2, and
    // 2.2 times 0.5 is 1.1. The node's scale must not be zero.
    const Node& node = label.GetNode();
    const TextMetrics metrics = label.Measure();
    const Vec2 center = node.LocalRect().Center();
    const float by = scale / node.LocalScale().x;
    return node.WorldMatrix().Enclose({(metrics.ink.min + center) * by, (metrics.ink.max + center) * by});
}

// One way a run can end with tutorial steps still undone, and what the player must then meet.
struct Lesson {
    const char* name;
    // Forgotten before the crash; the test wants all of them stored as done at the end, even where
    // a case lists several, as "First" does.
    std::vector<DataBase::Tutorials> pending;
    TypeNPCDie death;
    /// Null for a step without a dialogue.
    const char* dialogue;
    // True where a tutorial is still open once the dialogue is gone, which also keeps Restart from
    // being pressed.
    bool pointsAtUpgrades;
    bool isForcedRun;
};

// Starts from the set-up of RunScreens, where the tutorials are done, so that only the steps a
// Lesson names are open.
class AfterRunTutorial : public RunScreens, public testing::WithParamInterface<Lesson> {};

TEST_P(AfterRunTutorial, LeadsOnAndIsStoredWithTheRunCountedOnce)
{
    const Lesson& lesson = GetParam();
    Launch();
    // The steps are forgotten once the hero is already held in the sky, so the launch itself is
    // played with them done.
    for (const Tutorials step : lesson.pending) {
        Forget(step);
    }
    DataBase::SetTutorialPendingFromGamePlay(lesson.isForcedRun);
    Crash(lesson.death);
    // Without a dialogue there is no text to look for and nothing to tap away, so the tap is left
    // out as well.
    if (lesson.dialogue != nullptr) {
        EXPECT_TRUE(Shows(lesson.dialogue));
        Do("tap");
    }
    Do("wait 2");
    EXPECT_EQ(State("tutorial"), lesson.pointsAtUpgrades);
    EXPECT_EQ(CanPress("Restart"), !lesson.pointsAtUpgrades);

    // Upgrades is visited in the "Ground" case too, where nothing points at it. What is stored is
    // read only after the way back.
    Do("press Upgrades\nback");
    for (const Tutorials step : lesson.pending) {
        EXPECT_TRUE(DataBase::IsTutorialDone(step)) << EnumName(step);
    }
    EXPECT_FALSE(DataBase::IsTutorialPendingFromGameplay());
    // A single run was played, so coming back from Upgrades to the results must not count it a
    // second time.
    EXPECT_EQ(DataBase::GetGamesSessionsFullyCompleted(), 1);
}

// The Lesson's name ends the test's name, as in
// Ladder/AfterRunTutorial.LeadsOnAndIsStoredWithTheRunCountedOnce/First. GoogleTest wants these
// names unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Ladder, AfterRunTutorial,
    testing::Values(
        Lesson{"First", {FirstUpg_Description, Gauge, SmashPower}, TypeNPCDie::OnGround, "better bounce", true, true},
        Lesson{"Second", {SecondUpg_Description}, TypeNPCDie::OnGround, "more speed", true, true},
        Lesson{"SmashBooster", {Notif_Booster_SmashReady}, TypeNPCDie::OnGround, nullptr, true, true},
        Lesson{"Special", {Notif_Special_Upgrade}, TypeNPCDie::OnGround, nullptr, true, true},
        Lesson{"Shield", {LostGame1, Notif_Booster_RaquetReady}, TypeNPCDie::OnPortal, "that shield", true, false},
        Lesson{"Ground", {LostGame4}, TypeNPCDie::OnGround, "ground slows you", false, false}),
    [](const auto& info) { return info.param.name; });

TEST_F(ResultsScreen, ANewSpecialIsAnnouncedBeforeTheTallies)
{
    Launch();
    // The held hero meets no enemy and picks up nothing, so the level is handed its unlock and its
    // coins before the crash.
    Level().AddEnemyToUnlock("spider");
    Level().AddCoins(4321);
    Crash();
    Do("back\nwait 1");
    EXPECT_TRUE(Shows("Spider"));
    EXPECT_FALSE(CanPress("Restart"));
    Do("back\nback\nwait 2");
    // The number is read from the level and not written as 4321, so coins added on top by the run
    // itself would not upset the check.
    EXPECT_TRUE(Shows(GroupedNumber(Level().normalCoins)));
    EXPECT_TRUE(CanPress("Restart"));
}

// The four runs show two rules together. Twenty seconds are too short for an ad and forty are
// enough; the run after an ad goes without one even at seventy seconds, and the one after that has
// its ad again.
TEST_F(ResultsScreen, AnInterstitialNeedsALongRunAndThenWaitsItsTurn)
{
    // Plays one run and tells whether an ad stood between the results and the next launch. Both
    // branches end on LaunchView, where the next call's Launch can begin.
    const auto restartAfter = [this](float seconds) {
        Launch();
        Crash();
        // The run's length is feigned by moving its start back. It has to be done before Restart
        // is pressed, as the ad comes up after that press.
        Level().gameTime_Start = Time::Now() - seconds;
        PressWhenReady("Restart");
        Do("wait 6");
        const bool sawAd = CanPress("CloseAd");
        Do(sawAd ? "press CloseAd\nuntil view LaunchView 3" : "until view LaunchView 3");
        return sawAd;
    };
    Do("set MaxDistance 100000\nwait 0.1");
    // The scene is entered without the title screen, which loads the ads in a whole game, so they
    // are loaded by hand.
    Game().InitAds();
    EXPECT_FALSE(restartAfter(20));
    EXPECT_TRUE(restartAfter(40));
    EXPECT_FALSE(restartAfter(70));
    EXPECT_TRUE(restartAfter(40));
}

TEST_F(ResultsScreen, SharingWritesAPictureAndBringsThePanelBack)
{
    Launch();
    Crash();
    PressWhenReady("Share");
    Do("wait 0.5");
    // `is_empty` throws if the folder does not exist, so a folder that was never made fails the
    // test as well.
    EXPECT_FALSE(std::filesystem::is_empty(ShareController::GetScreenshotPath().parent_path()));
    EXPECT_TRUE(CanPress("Restart"));
}

// A double tap on what hands something to the player's programs hands it over once, on the results as on the ticket
// that can come over them: one picture shared, with one copy in the album, or one page opened. A press once it is done
// hands it over again.
TEST_F(ResultsScreen, ADoubleTapHandsAPictureOrAPageOverOnce)
{
    // Sharing the ticket leads back to the results, while the raffle's page leaves the ticket
    // open. That is why the loop opens the ticket only when it is not already the view.
    const struct {
        const char* button;
        bool isOnTicket;
        const char* viewAfter;
    } buttons[] = {
        {"Share", false, "GameOverView"},
        {"ShareTicket", true, "GameOverView"},
        {"RaffleInfo", true, "TicketView"},
    };
    const std::filesystem::path album = options.dataDir / "services" / "shared";
    // An album that does not exist yet counts as zero, since a directory iterator would throw on
    // it.
    const auto copies = [&] {
        return std::filesystem::exists(album) ? std::distance(std::filesystem::directory_iterator(album), {}) : 0;
    };
    for (const auto& [button, isOnTicket, viewAfter] : buttons) {
        SCOPED_TRACE(button);
        // The album is kept from case to case: "Share" leaves two copies in it before
        // "ShareTicket" adds its own, so only the difference counts.
        const auto copiesBefore = copies();
        Launch();
        Crash();
        ASSERT_TRUE(Play().WaitUntil([this] { return CanPress("Restart"); }, 20));
        // A reference to the desktop's own list, so its size follows what is opened later. It
        // belongs to the running game and is fetched anew after each Launch.
        const std::vector<std::string>& opened = Play().App().GetPlatform().GetDesktop().Opened();
        const std::size_t before = opened.size();
        // The number is both the round and the total expected after it: one opening after the
        // first double tap, two after the second.
        for (const int handedOver : {1, 2}) {
            if (isOnTicket && State("view") != "TicketView") {
                Ui().openTicket();
                Ui().gameOverView->GetNode().SetActive(false);
            }
            ASSERT_TRUE(Play().WaitUntil([&] { return CanPress(button); }, 20));
            Do("wait 1");
            // The place is looked up once for both taps. After the first tap the button may no
            // longer be usable, and a second look-up would then have no value to give.
            const Vec2 point = Rehearsal::FindUsable(button).value().point;
            Play().Tap(point);
            Play().Tap(point);
            Do("wait 1");
            EXPECT_EQ(opened.size() - before, handedOver);
            EXPECT_EQ(State("view"), viewAfter);
        }
        // Two rounds make two copies, and a page makes none. The name is wrapped in a
        // `string_view` because `==` on two `const char*` would compare addresses.
        EXPECT_EQ(copies() - copiesBefore, std::string_view(button) == "RaffleInfo" ? 0 : 2);
        Quit();
    }
}

// However the share fails, the player is told so over the results, no picture or piece of one is left in the album,
// nothing opens, what he had on the clipboard is still there, and the results are there again once he has read it.
TEST_F(ResultsScreen, AShareThatFailsIsToldAndLeavesNothingBehind)
{
    namespace fs = std::filesystem;
    const fs::path album = options.dataDir / "services" / "shared";
    const fs::path cache = options.dataDir / "cache";
    // `spoil` runs when the results are already up, so it reaches the platform of the game then
    // running. For the full disk it does nothing, as that is arranged around the press itself.
    const struct {
        const char* name;
        std::function<void()> spoil;
        bool isDiskFull;
    } cases[] = {
        {"a file where the album should be", [&] { ReplaceFile(album, "not a folder"); }, false},
        {"a file where the cache should be", [&] { ReplaceFile(cache, "not a folder"); }, false},
        {"the disk is full", [] {}, true},
        {"the share sheet is out", [this] { Play().App().GetPlatform().Bundled().SetFailing(Service::Share); }, false},
        {"no program opens the picture", [this] { Play().App().GetPlatform().GetDesktop().SetWithoutPrograms(true); },
         false},
    };
    for (const auto& [name, spoil, isDiskFull] : cases) {
        SCOPED_TRACE(name);
        Quit();
        // `remove_all` takes away a plain file as readily as a folder, so what ReplaceFile put
        // there in the case before is cleared too. It comes after Quit and before Launch, so the
        // game starts without either folder.
        fs::remove_all(album);
        fs::remove_all(cache);
        Launch();
        Crash();
        ASSERT_TRUE(Play().WaitUntil([this] { return CanPress("Share"); }, 20));
        Do("wait 1");
        spoil();
        Desktop& desktop = Play().App().GetPlatform().GetDesktop();
        ASSERT_TRUE(desktop.SetClipboard("the player's own words"));
        {
            // Made only for the case that wants it and destroyed at the end of the block, so it
            // spans the press and the second after it but not the checks.
            std::optional<FullDisk> full;
            if (isDiskFull) {
                full.emplace();
            }
            Do("press Share\nwait 1");
        }
        EXPECT_EQ(State("view"), "NotificationsView");
        EXPECT_TRUE(Shows("Your picture couldn't be shared."));
        // In the first case a plain file still stands where the album should be, and that counts
        // as no album.
        EXPECT_TRUE(!fs::is_directory(album) || fs::is_empty(album)) << "no copy, whole or in part";
        EXPECT_TRUE(desktop.Opened().empty());
        EXPECT_EQ(desktop.Clipboard(), "the player's own words");

        Do("press AcceptShareFailed\nwait 1");
        EXPECT_EQ(State("view"), "GameOverView");
        EXPECT_TRUE(CanPress("Restart"));
    }
}

// The raffle ticket that ends the story opens in place of the results; shared or not, it leads back to them, and the
// word that it could not be shared comes over them, not under them.
TEST_F(ResultsScreen, ATicketThatCannotBeSharedIsToldOverTheResults)
{
    Launch();
    Crash();
    ASSERT_TRUE(Play().WaitUntil([this] { return CanPress("Restart"); }, 20));
    // The ticket is opened by hand and the results are switched off, so finding them again at the
    // end shows that the way back from the ticket turned them on.
    Ui().openTicket();
    Ui().gameOverView->GetNode().SetActive(false);
    ReplaceFile(options.dataDir / "services" / "shared", "not a folder");
    PressWhenReady("ShareTicket");
    Do("wait 1");
    EXPECT_EQ(State("view"), "NotificationsView");
    EXPECT_TRUE(Shows("Your picture couldn't be shared."));
    EXPECT_FALSE(CanPress("ShareTicket")) << "the ticket is gone";
    Do("press AcceptShareFailed\nwait 1");
    EXPECT_EQ(State("view"), "GameOverView");
    EXPECT_TRUE(CanPress("Restart"));
}

// The two looks come 0.25 and 0.55 seconds after closing. At the first the panel must be partly
// folded with its screen still active; at the second it is at scale zero and the screen is off. A
// fold of another length has to fit between them.
TEST_F(ResultsScreen, ClosingFoldsThePanelAwayBeforeTheScreenGoes)
{
    Launch();
    Crash();
    ASSERT_TRUE(Play().WaitUntil([this] { return CanPress("Restart"); }, 5));
    GameOverView& results = *Ui().gameOverView;
    const Node& panel = *results.GetNode().FindChild("Results");
    results.CloseView();
    Do("wait 0.25");
    EXPECT_TRUE(results.GetNode().IsActiveSelf()) << "the fold is seen";
    EXPECT_GT(panel.LocalScale().x, 0);
    EXPECT_LT(panel.LocalScale().x, 1);
    Do("wait 0.3");
    EXPECT_FALSE(results.GetNode().IsActiveSelf());
    EXPECT_EQ(panel.LocalScale().x, 0);
}

TEST_F(ResultsScreen, TheGiftsPlaceShowsNothingThatTheGiftWillCover)
{
    // The plea stands in the gift's place only where no gift will ever come.
    for (const bool consent : {true, false}) {
        // The set-up has already consented to ads, so the choice is stored again while no game is
        // running.
        Quit();
        SkipTutorials(consent);
        Launch();
        Crash();
        bool pleaded = false;
        // The plea is looked for at each poll and remembered, so one that only flashes up while
        // the panel opens is caught too. The check after the wait sees just the end.
        ASSERT_TRUE(Play().WaitUntil(
            [&] {
                pleaded = pleaded || Shows("Help me rescue Tobbin!");
                return CanPress("Restart");
            },
            5));
        EXPECT_EQ(pleaded, !consent) << "consent " << consent;
        EXPECT_EQ(Shows("Help me rescue Tobbin!"), !consent) << "consent " << consent;
    }
}

/// Runs that end in each of the places where the hero comes to lie.
class ResultsBesideTheHero : public Journey {
protected:
    void SetBossTesting(bool isOn)
    {
        // The optional group swallows a setting left by an earlier call, so calls replace each
        // other instead of piling up. The first puts "isBossTesting: true" above the prefab's
        // line; a later one matches both lines and writes them back with "false".
        PatchAsset("scenes/MainScene.yaml", "(isBossTesting: \\w+\\s+)?mainCharacterPrefab:",
                   fmt::format("isBossTesting: {}\n        mainCharacterPrefab:", isOn));
    }
};

TEST_F(ResultsBesideTheHero, ThePanelAndItsButtonsLeaveHimInSight)
{
    // On the grass, knocked down by the boss, and stuck in a portal's gel halfway up the screen.
    const std::vector<std::pair<const char*, TypeNPCDie>> endings{
        {"ground", TypeNPCDie::OnGround}, {"boss", TypeNPCDie::ByBoss}, {"gel", TypeNPCDie::IntoWorldPortal}};
    for (const Vec2 size : {Vec2(1280, 720), Vec2(1680, 720), Vec2(1024, 768)}) {
        for (const auto& [name, death] : endings) {
            const std::string where = fmt::format("{} at {}x{}", name, size.x, size.y);
            Quit();
            options.size = size;
            SetBossTesting(death == TypeNPCDie::ByBoss);
            // The two penalties are set to 80 for the ending that needs them and to zero for the
            // others, so a value from the case before cannot decide how this run ends.
            Tune("speedGroundPenalty", death == TypeNPCDie::OnGround ? 80 : 0);
            Tune("bubbleSpeedCharReduction", death == TypeNPCDie::IntoWorldPortal ? 80 : 0);
            NewPlayer(20, /*consent=*/true);
            ASSERT_EQ(FlyToDeath(), death) << where;
            Do("until view GameOverView 20\nwait 1");
            if (CanPress("TapContinue")) {
                Do("press TapContinue");
            }
            Do("wait 3");
            ASSERT_EQ(State("view"), "GameOverView") << where;
            const Node& panel = *Node::Find("Results");
            const Node& buttons = *panel.FindChild("Buttons");
            // Full scale means the buttons have finished opening; boxes taken earlier would be too
            // small to prove anything.
            ASSERT_EQ(buttons.LocalScale().x, 1) << where;
            const Rect hero = HeroOnInterface(State("heroBox"));
            const Rect screen = CameraView::Interface().Visible();
            for (const Node* part :
                 std::initializer_list<const Node*>{&panel, panel.FindChild("Share"), buttons.FindChild("Achievements"),
                                                    buttons.FindChild("Upgrades"), buttons.FindChild("Restart")}) {
                const Rect box = BoxOf(*part);
                EXPECT_FALSE(Overlap(box, hero)) << part->name << ", " << where;
                // The box and the screen are both upright rectangles, so two opposite corners
                // inside mean that all of it is inside.
                EXPECT_TRUE(screen.Contains(box.min) && screen.Contains(box.max)) << part->name << ", " << where;
            }
            // Where he lies well left of it, it keeps the place it was laid out in.
            if (size.x / size.y > 1.7F) {
                // Reached at 1280x720 (1.78) and 1680x720 (2.33), but not at 1024x768 (1.33),
                // where the panel may move.
                EXPECT_EQ(panel.LocalPosition().x, 250) << where;
            }
        }
    }
}

TEST_F(ResultsBesideTheHero, TheRecordsBannerKeepsOffThePanelAndInSight)
{
    // The meerkat lands over the hero: on the grass nearer the middle on a narrower screen, where the panel steps
    // aside from him, and high up over him in a portal's gel. The banner over it is in French, whose words for it are
    // among the widest.
    const std::vector<std::pair<const char*, TypeNPCDie>> endings{{"ground", TypeNPCDie::OnGround},
                                                                  {"gel", TypeNPCDie::IntoWorldPortal}};
    for (const Vec2 size : {Vec2(1280, 720), Vec2(1680, 720), Vec2(1024, 768)}) {
        for (const auto& [name, death] : endings) {
            const std::string where = fmt::format("{} at {}x{}", name, size.x, size.y);
            Quit();
            options.size = size;
            Tune("speedGroundPenalty", death == TypeNPCDie::OnGround ? 80 : 0);
            Tune("bubbleSpeedCharReduction", death == TypeNPCDie::IntoWorldPortal ? 80 : 0);
            NewPlayer(20);
            // Set after NewPlayer, which starts an empty profile. With a best distance of 1, the
            // flight is sure to be a record.
            Do("set MaxDistance 1\nset DefaultLanguage 1\nset SelectedLanguage 2");
            ASSERT_EQ(FlyToDeath(), death) << where;
            Do("until view GameOverView 20\nwait 1");
            for (const char* aside : {"TapContinue", "SkipGift"}) {
                if (CanPress(aside)) {
                    Do(fmt::format("press {}\nwait 1", aside));
                }
            }
            Do("wait 3");
            const Node& banner = *Node::Find("NewRecord");
            // The first 14 characters are exactly "Nouveau record". They prove that the banner is
            // up and in French, whatever follows them.
            ASSERT_EQ(banner.Get<Text>().text.substr(0, 14), "Nouveau record") << where;
            // As large as it swells in its pulse.
            const Rect lettering = InkAt(banner.Get<Text>(), 1.1F);
            const Rect screen = CameraView::Interface().Visible();
            // The banner is held in on three sides: the panel on its right, the screen's edge on
            // its left and at the top.
            EXPECT_LT(lettering.max.x, BoxOf(*Node::Find("Results")).min.x) << where;
            EXPECT_GT(lettering.min.x, screen.min.x) << where;
            EXPECT_LT(lettering.max.y, screen.max.y) << where;
        }
    }
}

TEST_F(ResultsScreen, AnAchievementsPopUpLeavesTheTitleInSight)
{
    const std::vector<std::pair<Vec2, const char*>> cases{
        {{1280, 720}, "clouds"}, {{1680, 720}, "height_low"}, {{1024, 768}, "purple_1"}};
    for (const auto& [size, achievement] : cases) {
        Quit();
        options.size = size;
        Launch();
        // As the sign-in leaves the games service.
        Services().games.SignIn([](bool) {});
        // Set anew after each Launch, as the Quit before it ended the services that held the last
        // setting.
        Services().games.SetPopUpPosition(PopUpPosition::Top);
        Crash();
        // Reported only after the crash, so the card comes in over the results. The data folder
        // stays the same through the loop, and no case reports an achievement that an earlier one
        // completed.
        Services().games.ReportProgress(achievement, AchievementProgress::kComplete, [](bool) {});
        Do("wait 0.8");
        const Node* card = Node::Find("AchievementPopUp")->FindChild("Card");
        ASSERT_TRUE(card != nullptr && card->IsActive()) << achievement;
        EXPECT_FALSE(Overlap(BoxOf(*card), BoxOf(*Node::Find("Results")->FindChild("Ribbon"))))
            << size.x << "x" << size.y;
    }
}

} // namespace
} // namespace hk
