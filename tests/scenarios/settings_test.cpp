#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "game/data/database.h"
#include "game/data/items_by_time.h"
#include "game/run/game_control.h"
#include "game/services/social/score_report_manager.h"
#include "platform/desktop.h"
#include "platform/files.h"
#include "platform/local/local_services.h"
#include "platform/platform.h"
#include "scenarios/scenario.h"

#include <fstream>
#include <map>

namespace hk {
namespace {

/// The menu of a player who has consented, and has had today's reward.
class MenuWithConsent : public Scenario {
protected:
    void Begin(DateTime now)
    {
        options.scene = "SplashScreen";
        options.clock = now;
        SkipTutorials(/*consent=*/true);
        DataBase::UpdateDateDailyClaim();
    }

    void AwaitMenu() { Do("until scene SceneUIGame 10\nwait 1.5"); }

    std::filesystem::path ServiceFile(const std::string& name) const
    {
        std::filesystem::create_directories(options.dataDir / "services");
        return options.dataDir / "services" / name;
    }
};

class SettingsWindow : public MenuWithConsent {
protected:
    void SetUp() override { Begin(DateTime(2021, 4, 1, 12)); }

    void Open()
    {
        AwaitMenu();
        Do("press Settings\nwait 1");
    }
};

TEST_F(SettingsWindow, SwitchesAnswerTheFirstTapAndOutliveALanguageChange)
{
    Do("set SoundOff 1");
    Open();
    Do("press Music\npress Sound");
    EXPECT_EQ(Stored("MusicOff"), 1);
    EXPECT_EQ(Stored("SoundOff"), 0);

    Do("press Language\nwait 0.5\nback\nwait 0.5");
    EXPECT_EQ(State("view"), "SettingsViewUI") << "back closes only the language menu";
    Do("press Language\nwait 0.5\npress German\nuntil scene SplashScreen 1");
    Open();
    EXPECT_TRUE(Shows("Deutsch"));
    EXPECT_TRUE(GetAudio().IsMuted(Bus::Music));

    Do("press Close\nwait 1");
    EXPECT_EQ(State("view"), "DefaultView");
}

TEST_F(SettingsWindow, ACodePaysOnceAndEachRefusalSaysWhy)
{
    std::ofstream(ServiceFile("database.json")) << R"({"codes": {
        "GOODBOY": {"item": "coins", "value": 50, "count": 9, "fecha": "2030/12/31"},
        "OLD": {"item": "coins", "value": 50, "count": 9, "fecha": "2020/12/31"},
        "GONE": {"item": "coins", "value": 50, "count": 0, "fecha": "2030/12/31"}}})";
    Open();
    const int before = DataBase::GetAlienCoins();
    const auto answerShows = [this](std::string_view code, std::string_view text) {
        Do(fmt::format("press Code\ntype {}\npress Redeem\nwait 1", code));
        return Shows(text);
    };
    EXPECT_FALSE(answerShows("goodboy", "incorrect"));
    EXPECT_TRUE(answerShows("GOODBOY", "already been used"));
    EXPECT_TRUE(answerShows("OLD", "expired"));
    EXPECT_TRUE(answerShows("GONE", "incorrect"));
    EXPECT_TRUE(answerShows("../codes", "incorrect"));
    Do("offline");
    EXPECT_TRUE(answerShows("OTHER", "connection"));
    EXPECT_TRUE(CanPress("Code"));
    EXPECT_EQ(DataBase::GetAlienCoins(), before + 50);
}

TEST_F(SettingsWindow, ACodePaysOnlyOnceItsRedemptionIsWrittenAndADamagedListIsLeftAlone)
{
    const std::filesystem::path database = ServiceFile("database.json");
    std::ofstream(database) << R"({"codes": {
        "TODAY": {"item": "coins", "value": 7, "count": 1, "fecha": "2021/4/1"},
        "BAD": {"item": "coins", "value": "lots", "count": 3, "fecha": "2030/12/31"},
        "PLAIN": {"count": 2, "fecha": "2030/12/31"}}})";
    Open();
    const int before = DataBase::GetAlienCoins();
    const auto redeem = [this](std::string_view code) {
        Do(fmt::format("press Code\ntype {}\npress Redeem\nwait 1", code));
    };
    const auto countOf = [&](const char* code) {
        return nlohmann::json::parse(std::ifstream(database))["codes"][code]["count"];
    };

    LocalServices& services = Play().App().GetPlatform().Bundled();
    services.SetFailing(Service::DatabaseWrite);
    redeem("TODAY");
    EXPECT_TRUE(Shows("connection"));
    EXPECT_EQ(DataBase::GetAlienCoins(), before);
    services.SetFailing(Service::DatabaseWrite, false);
    redeem("TODAY");
    EXPECT_TRUE(Shows("Enjoy your reward")) << "a code lasts to the end of its day";
    EXPECT_EQ(DataBase::GetAlienCoins(), before + 7);

    redeem("BAD");
    EXPECT_TRUE(Shows("connection"));
    EXPECT_EQ(countOf("BAD"), 3);
    redeem("PLAIN");
    EXPECT_TRUE(Shows("Enjoy your reward"));
    EXPECT_EQ(countOf("PLAIN"), 1);
    EXPECT_EQ(DataBase::GetAlienCoins(), before + 7) << "nothing of the code before carries over";

    std::ofstream(database) << "{broken";
    redeem("PLAIN");
    EXPECT_TRUE(Shows("connection"));
    EXPECT_EQ(ReadWholeFile(database), "{broken");
}

TEST_F(SettingsWindow, ACodeThatCannotBeCheckedIsReportedAndFreesTheInput)
{
    // Without an installation id no code is ever checked.
    Play().App().GetPlatform().Bundled().SetFailing(Service::InstallationId);
    Open();
    Do("press Code\ntype GOODBOY\npress Redeem\nwait 1");
    EXPECT_TRUE(Shows("connection"));
    EXPECT_TRUE(CanPress("Code"));
}

TEST_F(SettingsWindow, PagesOpenOnlyOnlineAndTheExitDialogDoesNotComeBack)
{
    Open();
    const Desktop& desktop = Play().App().GetPlatform().GetDesktop();
    Do("press Exit\nuntil view NotificationsView 1\nwait 1\nback\nwait 1\npress Settings\nwait 1\npress Terms\nwait 1");
    EXPECT_EQ(State("view"), "DefaultView");
    EXPECT_EQ(desktop.Opened().size(), 1);

    Do("offline\npress Settings\nwait 1\npress News\nwait 1");
    EXPECT_EQ(State("view"), "NotificationsView");
    EXPECT_EQ(desktop.Opened().size(), 1);
}

// A double tap on a page's button opens the page once: on the consent window, which stays under the page, as in the
// settings, which close as the page opens. A press a while later opens it again.
TEST_F(SettingsWindow, ADoubleTapOpensAPageOnce)
{
    const struct {
        const char* name;
        /// What leads to the button; none for the consent window.
        const char* before;
        const char* button;
    } pages[] = {
        {"the consent's privacy page", nullptr, "Privacy"},
        {"the consent's terms page", nullptr, "Terms"},
        {"the settings' terms page", "press Settings\nwait 1", "Terms"},
        {"a follow-us page", "press Settings\nwait 1", "News"},
        {"the store page to rate the game",
         "press Settings\nwait 1\npress Rate\nuntil view NotificationsView 2\nwait 1", "RateYes"},
    };
    AwaitMenu();
    const std::vector<std::string>& opened = Play().App().GetPlatform().GetDesktop().Opened();
    for (const auto& [name, before, button] : pages) {
        SCOPED_TRACE(name);
        if (before == nullptr) {
            Do("set policyShown 0");
            Scenes::Load("SplashScreen");
            Do("wait 1.5");
        }
        const std::size_t was = opened.size();
        for (const std::size_t openings : {1, 2}) {
            if (before != nullptr) {
                Do(before);
            }
            const Vec2 point = Rehearsal::FindUsable(button).value().point;
            Play().Tap(point);
            Play().Tap(point);
            Do("wait 1");
            EXPECT_EQ(opened.size() - was, openings);
        }
        if (before == nullptr) {
            Do("press Agree");
            AwaitMenu();
        }
    }
}

TEST_F(SettingsWindow, WithoutConsentNothingThatNeedsItIsOffered)
{
    Do("set allowDataCollection 0");
    Open();
    for (const std::string_view control : {"Code", "Connect", "News", "Ticket"}) {
        EXPECT_FALSE(CanPress(control)) << control;
    }
}

TEST_F(SettingsWindow, RemindersAreKeptOnlyWhileTheGameIsAway)
{
    // The text of each reminder, and when it falls due.
    const auto scheduled = [this] {
        const nlohmann::json file = nlohmann::json::parse(std::ifstream(ServiceFile("notifications.json")));
        std::multimap<std::string, std::string> reminders;
        for (const auto& entry : file["scheduled"]) {
            reminders.emplace(entry["text"], entry["fireTime"]);
        }
        return reminders;
    };
    // The menu counts the upgrades that the coins can buy.
    Do("set coins 100000\nset MaxMapUnlocked 3");
    AwaitMenu();
    ItemsByTime::registerTimeForItem(ItemsByTime::kGiftVideo, 600);
    Do("background\nwait 1");
    std::multimap<std::string, std::string> reminders = scheduled();
    // The two timers' reminders fall due when they end: the gift's in ten minutes, the generator's in twenty.
    for (const auto& [text, due] : {std::pair("A Dunekind has a new gift for you!", "2021-04-01T12:10"),
                                    std::pair("Ding! Your coins are ready to claim.", "2021-04-01T12:20")}) {
        const auto timer = reminders.find(text);
        ASSERT_NE(timer, reminders.end()) << text;
        EXPECT_EQ(timer->second.substr(0, 16), due);
        reminders.erase(timer);
    }
    const std::multimap<std::string, std::string> expected{
        {"What's the Golden Dunekind hiding? Come and see!", "2021-04-03T20:00:00"},
        {"You have enough coins for an upgrade!", "2021-04-02T14:00:00"},
        {"Tobbin is waiting for you. Time to jump!", "2021-04-04T14:00:00"},
        {"Was that a bark? World 3 is calling.", "2021-04-08T14:00:00"},
    };
    EXPECT_EQ(reminders, expected);

    Do("foreground\nwait 1");
    EXPECT_TRUE(scheduled().empty());
    Do("background\nwait 1");
    Quit();
    EXPECT_EQ(scheduled().size(), expected.size() + 2) << "leaving twice schedules them once";
    AwaitMenu();
    EXPECT_TRUE(scheduled().empty()) << "the next start takes them back";
}

/// The menu of a player who rescued Tobbin the day before, so that his raffle ticket is in the settings.
class Ticket : public MenuWithConsent {
protected:
    /// `before` is what the driver does first.
    void AwaitMenuWithTicket(const std::string& before = "")
    {
        Begin(DateTime(2020, 1, 1));
        ItemsByTime::registerTimeForItem(ItemsByTime::kTobbinRescue, 0);
        Do(before + "skip 90000");
        DataBase::TobbinRescued_SaveStats();
        DataBase::UpdateDateDailyClaim();
        AwaitMenu();
    }
};

TEST_F(Ticket, IsSharedAsAJpeg)
{
    options.locale = "es_mx";
    AwaitMenuWithTicket("set QuestStarted \"01 / 01 / 2020\"\nset timeInGame 61.0\n");
    Do("press Settings\nwait 1\npress Ticket\nwait 2");
    EXPECT_TRUE(Shows("2 hrs"));
    EXPECT_TRUE(Shows("02 / 01 / 2020"));
    EXPECT_TRUE(Shows("MX")) << "the region in capitals";
    // Whoever settles the raffle reads the identification line back from the picture: it is set no smaller than the
    // smallest of the figures, the dates.
    const Node& card = *Node::Find("TicketView")->FindChild("Window");
    float smallestFigure = 1000;
    for (const char* figure : {"Started", "Rescued", "Hours", "Runs", "Progress", "Region"}) {
        const Text& value = card.FindChild(figure)->FindChild("Value")->Get<Text>();
        smallestFigure = std::min(smallestFigure, value.Measure().fontSize);
    }
    EXPECT_GE(card.FindChild("Identity")->Get<Text>().Measure().fontSize + 0.5F, smallestFigure);

    // The picture holds the card and its title's ribbon above it, in pixels of the screen (y up).
    const CameraView view = CameraView::Interface();
    const auto pixelsHigh = [&](const Node& node) {
        const Rect box = node.WorldMatrix().Enclose(node.LocalRect());
        return std::abs(view.WorldToScreen(Vec3(box.max, 0)).y - view.WorldToScreen(Vec3(box.min, 0)).y);
    };
    const Node& ribbon = *card.FindChild("Ribbon");
    const float cardTop = view.WorldToScreen(Vec3(card.WorldMatrix().Enclose(card.LocalRect()).max, 0)).y;
    const float ribbonTop = view.WorldToScreen(Vec3(ribbon.WorldMatrix().Enclose(ribbon.LocalRect()).max, 0)).y;
    ASSERT_GT(ribbonTop, cardTop + 10) << "the ribbon stands out above the card";
    const float expectedHeight = pixelsHigh(card) + (ribbonTop - cardTop);

    // Shared, the ticket goes the way its close button goes: back to the settings it was opened from.
    Do("press ShareTicket\nuntil view SettingsViewUI 3\nwait 1");
    std::vector<std::string> jpegs;
    for (const auto& file : std::filesystem::recursive_directory_iterator(options.dataDir / "services")) {
        const std::string bytes = file.is_regular_file() ? ReadWholeFile(file.path()).value_or("") : "";
        if (bytes.starts_with("\xff\xd8\xff")) {
            jpegs.push_back(bytes);
        }
    }
    ASSERT_EQ(jpegs.size(), 1);
    EXPECT_TRUE(jpegs[0].ends_with("\xff\xd9")) << "a whole picture";
    // The frame's size follows its marker: the card, wider than high, and narrower than the screen.
    const std::size_t frame = jpegs[0].find("\xff\xc0");
    ASSERT_NE(frame, std::string::npos);
    const auto word = [&](std::size_t at) {
        return static_cast<unsigned char>(jpegs[0][at]) * 256 + static_cast<unsigned char>(jpegs[0][at + 1]);
    };
    const int height = word(frame + 5);
    const int width = word(frame + 7);
    EXPECT_GT(width, height * 3 / 2);
    EXPECT_LT(width, 1280);
    EXPECT_NEAR(height, expectedHeight, 2.0F) << "the ribbon is in the picture";
}

// A ticket that cannot be shared goes as a shared one does, and the player is told over the settings it leads back to.
TEST_F(Ticket, ThatCannotBeSharedIsToldOverTheSettings)
{
    AwaitMenuWithTicket();
    ReplaceFile(ServiceFile("shared"), "not a folder");
    Do("press Settings\nwait 1\npress Ticket\nuntil view TicketView 3\nwait 1\npress ShareTicket\nwait 1");
    EXPECT_EQ(State("view"), "NotificationsView");
    EXPECT_TRUE(Shows("Your picture couldn't be shared."));
    EXPECT_FALSE(CanPress("ShareTicket")) << "the ticket is gone";
    EXPECT_TRUE(Play().App().GetPlatform().GetDesktop().Opened().empty());
    Do("press AcceptShareFailed\nwait 1");
    EXPECT_EQ(State("view"), "SettingsViewUI");
    EXPECT_TRUE(CanPress("Ticket"));
}

// Wherever the player asks for a page that no program of his opens, he is told so in place of a tap that does nothing:
// on the consent window, which has no message dialog, by the notice over every screen, which goes by itself; elsewhere
// by the message dialog, which leads back to where the page would have been opened from. A rating whose store page did
// not open is not taken as done.
TEST_F(Ticket, APageThatDoesNotOpenIsTold)
{
    AwaitMenuWithTicket();
    const char* const told = "The page couldn't be opened.";
    const struct {
        const char* name;
        const char* presses;
        /// Where the dialog leads back to; none for the consent window.
        const char* backTo;
    } cases[] = {
        {"the consent's privacy page", "press Privacy", nullptr},
        {"the consent's terms page", "press Terms", nullptr},
        {"the settings' terms page", "press Settings\nwait 1\npress Terms", "DefaultView"},
        {"the first follow-us page", "press Settings\nwait 1\npress News", "DefaultView"},
        {"the second follow-us page", "press Settings\nwait 1\npress Gallery", "DefaultView"},
        {"the store page to rate the game",
         "press Settings\nwait 1\npress Rate\nuntil view NotificationsView 2\nwait 1\npress RateYes", "DefaultView"},
        {"the raffle's page", "press Settings\nwait 1\npress Ticket\nuntil view TicketView 3\nwait 1\npress RaffleInfo",
         "SettingsViewUI"},
    };
    Do("noprograms");
    for (const auto& [name, presses, backTo] : cases) {
        SCOPED_TRACE(name);
        if (backTo == nullptr) {
            Do("set policyShown 0");
            Scenes::Load("SplashScreen");
            Do("wait 1.5");
        }
        Do(presses);
        Do("wait 1");
        EXPECT_TRUE(Shows(told));
        if (backTo == nullptr) {
            EXPECT_TRUE(CanPress("Agree")) << "the consent window waits for his answer";
            Do("wait 4");
            EXPECT_FALSE(Shows(told));
            Do("press Agree");
            AwaitMenu();
        } else {
            EXPECT_EQ(State("view"), "NotificationsView");
            Do("press AcceptPageFailed\nwait 1");
            EXPECT_EQ(State("view"), backTo);
        }
    }
    const Desktop& desktop = Play().App().GetPlatform().GetDesktop();
    EXPECT_TRUE(desktop.Opened().empty());
    EXPECT_FALSE(DataBase::IsRateUsDone()) << "he is asked again another day";

    Do("programs\nback\nwait 1\npress Settings\nwait 1\npress Rate\nuntil view NotificationsView 2\nwait 1\npress "
       "RateYes\nwait 1");
    EXPECT_EQ(desktop.Opened().size(), 1);
    EXPECT_TRUE(DataBase::IsRateUsDone());
    EXPECT_FALSE(Shows(told));
}

// The player opened the ticket from the settings, so its close button and the back key both bring him back there,
// and from there the settings lead home as ever.
TEST_F(Ticket, ClosesBackToTheSettingsItWasOpenedFrom)
{
    AwaitMenuWithTicket();
    for (const char* close : {"press Later", "back"}) {
        SCOPED_TRACE(close);
        Do("press Settings\nwait 1\npress Ticket\nuntil view TicketView 3\nwait 1");
        Do(fmt::format("{}\nwait 1", close));
        EXPECT_EQ(State("view"), "SettingsViewUI");
        EXPECT_TRUE(CanPress("Ticket")) << "the settings are open again";
        EXPECT_FALSE(CanPress("ShareTicket")) << "the ticket is gone";
        Do("back\nwait 1");
        EXPECT_EQ(State("view"), "DefaultView");
        EXPECT_TRUE(CanPress("Settings"));
    }
    // A back while the button punches reaches the home, which asks whether to quit; the ticket that opens over that
    // question leads back to it, not to the settings under it.
    Do("press Settings\nwait 1\npress Ticket\nwait 0.1\nback\nuntil view TicketView 3\nwait 1\nback\nwait 1");
    EXPECT_FALSE(CanPress("ShareTicket"));
    EXPECT_TRUE(CanPress("ExitNo")) << State("view");
    EXPECT_NE(State("view"), "SettingsViewUI");
    Do("press ExitNo\nwait 1");
    EXPECT_EQ(State("view"), "DefaultView");
    EXPECT_TRUE(CanPress("Settings"));
}

using Tournament = MenuWithConsent;

TEST_F(Tournament, RunsFromItsNoticeToItsPrizeAndPaysEachRewardOnce)
{
    std::ofstream(ServiceFile("games.json"))
        << R"({"leaderboards": {"st_patrick": {"Ada": 9000, "Bo": 8000, "Cy": 7000}}})";
    Begin(DateTime(2021, 3, 10, 12));
    AwaitMenu();
    EXPECT_EQ(State("view"), "NoticeView");
    Do("press StartEvent\nwait 1");

    const int before = DataBase::GetAlienCoins();
    DataBase::AddCollectableItems(650);
    Game()._scoreReportmanager->ReportScore(650);
    Do("press Tournament\nwait 3");
    EXPECT_TRUE(Shows("Ada"));
    const Vec2 claim = Rehearsal::FindUsable("ClaimMilestone").value().point;
    Play().Tap(claim);
    Play().Tap(claim);
    Do("wait 1");
    EXPECT_TRUE(Shows("450 / 600"));
    EXPECT_FALSE(CanPress("ClaimMilestone"));
    EXPECT_EQ(DataBase::GetAlienCoins(), before + 20);

    Do("skip 900000");
    DataBase::UpdateDateDailyClaim();
    Quit();
    AwaitMenu();
    const Vec2 prize = Rehearsal::FindUsable("ClaimPrize").value().point;
    Play().Tap(prize);
    Play().Tap(prize);
    Quit();
    AwaitMenu();
    EXPECT_NE(State("view"), "NoticeView");
    EXPECT_EQ(DataBase::GetAlienCoins(), before + 20 + 800) << "fourth place";
    EXPECT_EQ(DataBase::GetBoost(DataBase::booster::cameraBoost), 9);
}

TEST_F(Tournament, TheRankingAsksAgainAtEachOpening)
{
    std::ofstream(ServiceFile("games.json")) << R"({"leaderboards": {"st_patrick": {"Ada": 9000}}})";
    Begin(DateTime(2021, 3, 10, 12));
    Do("set TournamentAccepted 1");
    AwaitMenu();
    // The player, not among the first ten, has a row of his own.
    const auto showsOwnRow = [] {
        const std::vector<Drawable*> drawn = DrawOrder::Collect().interface;
        return std::ranges::any_of(drawn,
                                   [](const Drawable* each) { return each->GetNode().Path().ends_with("/OwnRank"); });
    };
    const auto showsRanking = [&] { return showsOwnRow() || Shows("Ada") || Shows("9,000"); };
    Do("press Tournament\nwait 3");
    EXPECT_TRUE(CanPress("ShowRanking"));
    EXPECT_TRUE(Shows("Ada") && showsOwnRow());
    // What an earlier opening read is not passed off as current, under the loader or its words.
    Do("back\nwait 1\noffline\npress Tournament\nwait 2");
    EXPECT_TRUE(Shows("connection"));
    EXPECT_FALSE(CanPress("ShowRanking"));
    EXPECT_FALSE(showsRanking());
    Do("back\nwait 1\nonline\npress Tournament\nwait 0.5");
    EXPECT_TRUE(Shows("Loading"));
    EXPECT_FALSE(showsRanking());
    Do("wait 3");
    EXPECT_TRUE(Shows("Ada") && showsOwnRow());
}

TEST_F(Tournament, TheBoardShowsWhatItHoldsAlsoBeforeThePlayerHasSignedInAgain)
{
    std::ofstream(ServiceFile("games.json")) << R"({"leaderboards": {"st_patrick": {"Ada": 900}}})";
    Begin(DateTime(2021, 3, 10, 12));
    Do("set TournamentAccepted 1");
    AwaitMenu();
    Game()._scoreReportmanager->ReportScore(65);
    Do("wait 0.5");

    // This session begins in the menu, without the start-up's sign-in.
    Quit();
    options.scene = "SceneUIGame";
    Do("wait 1\npress Tournament\nwait 3");
    EXPECT_FALSE(Shows("Loading"));
    EXPECT_TRUE(Shows("Ada") && Shows("Player") && Shows("65"));
}

TEST_F(Tournament, AnEmptyBoardShowsItsEmptyPlacesAndThePlayersOwnRow)
{
    Begin(DateTime(2021, 3, 10, 12));
    Do("set TournamentAccepted 1");
    AwaitMenu();
    Do("press Tournament\nwait 3");
    EXPECT_FALSE(Shows("Loading"));
    EXPECT_TRUE(CanPress("ShowRanking"));
    EXPECT_TRUE(Shows("Player"));
}

// The row under the ten is the player's own place, so it stands only while the service knows who he is.
TEST_F(Tournament, OnlyASignedInPlayerHasARowUnderAFullBoard)
{
    std::ofstream(ServiceFile("games.json")) << R"({"leaderboards": {"st_patrick": {"Ada": 9000, "Bo": 8000,
        "Cy": 7000, "Di": 6000, "Ed": 5000, "Fay": 4000, "Gus": 3000, "Hal": 2000, "Ivy": 1000, "Jo": 900}}})";
    Begin(DateTime(2021, 3, 10, 12));
    Do("set TournamentAccepted 1");
    AwaitMenu();
    const auto ownRow = [] { return Node::Find("Rank1")->Parent()->FindChild("OwnRank"); };
    Do("press Tournament\nwait 3");
    ASSERT_TRUE(Shows("Jo")) << "the ranking has come in";
    EXPECT_TRUE(ownRow()->IsActive());
    EXPECT_EQ(ownRow()->FindChild("Name")->Get<Text>().text, "Player");

    Do("back\nwait 1\npress Settings\nwait 1\npress Connect\nwait 1\nback\nwait 1\npress Tournament\nwait 3");
    ASSERT_TRUE(Shows("Jo"));
    EXPECT_FALSE(ownRow()->IsActive()) << "signed out";

    Quit();
    options.scene = "SceneUIGame";
    Do("wait 1\npress Tournament\nwait 3");
    ASSERT_TRUE(Shows("Jo"));
    EXPECT_FALSE(ownRow()->IsActive()) << "never signed in this session";
}

// A player who gave no name is called by the word of the language he plays in, and one who changes it mid-game is
// still known on the ranking: he has his one row there.
TEST_F(Tournament, ThePlayerAmongTheFirstTenHasOneRowAlsoAfterALanguageChange)
{
    std::ofstream(ServiceFile("games.json")) << R"({"leaderboards": {"st_patrick": {"Ada": 900, "local": 65}}})";
    Begin(DateTime(2021, 3, 10, 12));
    Do("set TournamentAccepted 1");
    AwaitMenu();
    Do("press Settings\nwait 1\npress Language\nwait 0.5\npress German\nuntil scene SplashScreen 1");
    AwaitMenu();
    Do("press Tournament\nwait 3");
    ASSERT_EQ(State("view"), "TournamentView");
    ASSERT_FALSE(Shows("Lädt")) << "the ranking has come in";
    const Node& ranks = *Node::Find("Rank1")->Parent();
    EXPECT_EQ(ranks.FindChild("Rank2")->FindChild("Name")->Get<Text>().text, "Spieler");
    EXPECT_FALSE(ranks.FindChild("OwnRank")->IsActive()) << "a second row of his own, under the ten";
}

TEST_F(Tournament, TheNoticeOpenedFromTheWindowTakesItsPlaceUntilBack)
{
    const auto closeButtonsShown = [] {
        const std::vector<Drawable*> drawn = DrawOrder::Collect().interface;
        return std::ranges::count_if(drawn, [](const Drawable* each) {
            return each->GetNode().name == "Close" && each->GetNode().WorldMatrix().Determinant() != 0;
        });
    };
    Begin(DateTime(2021, 3, 10, 12));
    Do("set TournamentAccepted 1");
    AwaitMenu();
    Do("press Tournament\nwait 1.5\npress TournamentInfo\nwait 1.5");
    EXPECT_EQ(State("view"), "NoticeView");
    EXPECT_EQ(closeButtonsShown(), 1);
    Do("back\nwait 1.5");
    EXPECT_EQ(State("view"), "TournamentView");
    EXPECT_EQ(closeButtonsShown(), 1);
    Do("back\nwait 1.5");
    EXPECT_EQ(State("view"), "DefaultView");
}

} // namespace
} // namespace hk
