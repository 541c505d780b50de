/*
 * Tests the bundled services, which keep their records in files of the data folder: games,
 * analytics, attribution, remote configuration, the database, ads and notifications. Requests
 * carry a callback, and Ask makes sure that it is called by the platform's next update and not at
 * once. Restart builds a new platform on the same folder and clock, so what is still known
 * afterwards came from disk. The tests damage those files, stop their growth or go offline to see
 * how requests fail. A few tests load the catalogue or the settings directly.
 */
#include "engine/core/content_error.h"
#include "fake_screens.h"
#include "platform/desktop.h"
#include "platform/files.h"
#include "platform/full_disk.h"
#include "platform/local/games_catalogue.h"
#include "platform/local/json_file.h"
#include "platform/settings.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

namespace hk {
namespace {

class LocalServicesTest : public testing::Test {
protected:
    // The members have their initial values before this body runs, so the folder and the clock are
    // ready for the first platform.
    LocalServicesTest() { Restart(); }

    void Restart()
    {
        // The old platform ends before another one opens the same folder. Its screens go with it,
        // so the new recorder starts without pop-ups.
        platform.reset();
        platform.emplace(PlatformOptions{.dataDir = folder.Path(), .clock = clock});
        screens = &FakeScreens::InstallIn(*platform);
    }

    std::filesystem::path File(const char* name) const { return platform->GetFolders().Services() / name; }

    /// Makes a request, and checks that it is answered on the next frame and no sooner.
    template <class Result, class Request>
    Result Ask(Request request)
    {
        // Kept as an optional so that "not answered yet" differs from an answer of false.
        std::optional<Result> answer;
        request([&](Result result) { answer.emplace(std::move(result)); });
        EXPECT_FALSE(answer.has_value());
        platform->Update();
        // Throws if the update brought no answer, so a request that is never answered fails its
        // test.
        return answer.value();
    }

    bool FetchAndActivate()
    {
        const auto result = Ask<FetchResult>([](auto done) { Services().remoteConfig.Fetch(done); });
        // Fetching alone does not put values in force. This is called after a failed fetch too, so
        // the tests also see that activating then does no harm to the values in use.
        Services().remoteConfig.ActivateFetched();
        return result.status == FetchResult::Status::Success;
    }

    bool Write(const std::vector<DatabaseWrite>& writes)
    {
        return Ask<bool>([&](auto done) { Services().database.Update(writes, done); });
    }

    std::optional<DatabaseNode> Read(const DatabasePath& path)
    {
        // Two optionals are nested here: the outer one, inside Ask, says whether an answer came,
        // and the inner one whether the read succeeded.
        return Ask<std::optional<DatabaseNode>>([&](auto done) { Services().database.Read(path, done); });
    }

    bool SignIn()
    {
        return Ask<bool>([](auto done) { Services().games.SignIn(done); });
    }

    // Declared before the platform, so it is destroyed after it and the files stay in place while
    // the platform shuts down.
    TemporaryFolder folder;
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(DateTime(2021, 3, 10, 12));
    std::optional<Platform> platform;
    FakeScreens* screens = nullptr;
};

TEST_F(LocalServicesTest, ADamagedGamesCatalogueIsAContentErrorWithItsLine)
{
    const std::vector<std::pair<std::optional<std::string>, std::string>> catalogues{
        {"achievements:\n  - {id: a, name: A, description: D}\nleaderboards: []\n", ":2: 'icon' is missing"},
        {"achievements: [\nleaderboards: []\n", ":3: "},
        {"achievements: []\nleaderboards:\n  - {id: b, name: \"B}\n", ":4: end of map flow not found"},
        {"achievements: []\nleaderboards:\n  - id: b\n    name: \"B\n", ":4: this quote is never closed"},
        {std::nullopt, ": cannot be read"},
    };
    const std::filesystem::path file = folder.Path() / "games.yaml";
    for (const auto& [text, complaint] : catalogues) {
        // Clears the file of the case before, without which the case of the absent file would read
        // that one.
        std::filesystem::remove(file);
        if (text) {
            std::ofstream(file) << *text;
        }
        try {
            GamesCatalogue::Load(file);
            ADD_FAILURE() << complaint;
        } catch (const ContentError& error) {
            // ContentError is the kind expected for files that come with the game. Any other
            // exception escapes and fails the test.
            EXPECT_NE(std::string_view(error.what()).find("games.yaml" + complaint), std::string::npos) << error.what();
        }
    }
}

/// The services' own files of the install, like the rest of it: one far larger than any that the game ships is told as
/// broken before it is read, which would hold the start up and take the memory before it failed to parse.
TEST(InstalledServiceFiles, OneFarLargerThanAnyOfTheGameIsToldUnread)
{
    const TemporaryFolder folder;
    // The config folder is never created, so the settings read here are the installed ones. Their
    // faults are reported as ContentError, unlike the SettingsError for a player's own file.
    const Folders folders{.assets = folder.Path(), .config = folder.Path() / "config"};
    const std::pair<std::filesystem::path, std::function<void()>> readers[] = {
        {folder.Path() / "services" / "games.yaml",
         [&] { GamesCatalogue::Load(folder.Path() / "services" / "games.yaml"); }},
        {folder.Path() / "services" / "settings.yaml", [&] { Settings::Load(folders); }},
    };
    for (const auto& [file, read] : readers) {
        // A few bytes of well-formed YAML, so the size given below is what remains to complain
        // about.
        ReplaceFile(file, "achievements: []\n");
        // A sparse file: it takes no room on the disk.
        std::filesystem::resize_file(file, std::uintmax_t{200} << 20);
        // Stays as it is when the reader throws no ContentError, and is then printed with the
        // failure.
        std::string told = "nothing";
        try {
            read();
        } catch (const ContentError& error) {
            told = error.what();
        }
        EXPECT_NE(told.find(file.string() + ": holds 200 MiB, far more than a file of the game"), std::string::npos)
            << told;
    }
}

TEST_F(LocalServicesTest, ATranslationOfTheGamesCatalogueLacksNothingAndAddsNothing)
{
    // The catalogue that the translations are held against: two achievements, the second one
    // secret, and one leaderboard.
    const std::filesystem::path english = folder.Path() / "games.yaml";
    std::ofstream(english)
        << "words: {achievements: \"A {unlocked}/{total}\", leaderboards: L, no_scores: N, player: P}\n"
           "achievements:\n"
           "  - {id: a, name: A, description: DA, icon: i}\n"
           "  - {id: b, name: B, description: DB, icon: i, secret: true}\n"
           "leaderboards:\n"
           "  - {id: x, name: X}\n";
    const std::string words =
        "words: {achievements: \"Ä {unlocked}/{total}\", leaderboards: Ł, no_scores: Ñ, player: Þ}\n";
    const std::string boards = "leaderboards: {x: Ξ}\n";
    const std::vector<std::pair<std::string, std::string>> translations{
        {words + boards + "achievements: {a: [Á, DÁ]}\n", ":3: 'b' is missing"},
        {words + boards + "achievements: {a: [Á, DÁ], b: [B́, DB́], c: [C, DC]}\n", ":3: 'c' is not in the catalogue"},
        {words + boards + "achievements: {a: [Á, DÁ], b: [B́]}\n", ":3: 'b' takes a name and a description"},
        {words + "leaderboards: {}\nachievements: {a: [Á, DÁ], b: [B́, DB́]}\n", ":2: 'x' is missing"},
        {"words: {achievements: Ä, leaderboards: Ł}\n" + boards + "achievements: {a: [Á, DÁ], b: [B́, DB́]}\n",
         ":1: 'no_scores' is missing"},
        {"words: {achievements: Ä, leaderboards: Ł, no_scores: Ñ}\n" + boards +
             "achievements: {a: [Á, DÁ], b: [B́, DB́]}\n",
         ":1: 'player' is missing"},
        {"words: {achievements: \"Ä {unlocked\", leaderboards: Ł, no_scores: Ñ, player: Þ}\n" + boards +
             "achievements: {a: [Á, DÁ], b: [B́, DB́]}\n",
         ":1: 'achievements' takes {unlocked} and {total}"},
    };
    const std::filesystem::path file = folder.Path() / "xx.yaml";
    for (const auto& [text, complaint] : translations) {
        std::ofstream(file) << text;
        // Loaded afresh for each case, so that the check for an unchanged name does not depend on
        // the cases before.
        GamesCatalogue catalogue = GamesCatalogue::Load(english);
        try {
            catalogue.Translate(file);
            ADD_FAILURE() << complaint;
        } catch (const ContentError& error) {
            EXPECT_NE(std::string_view(error.what()).find("xx.yaml" + complaint), std::string::npos) << error.what();
        }
        // In the first case 'a' is translated correctly and 'b' is missing, so this would fail if
        // entries were changed before the whole translation had been checked.
        EXPECT_EQ(catalogue.achievements.at(0).name, "A") << "a failed translation leaves the catalogue as it was";
    }

    // Lists b before a, so entries matched by position instead of by id would get each other's
    // names.
    std::ofstream(file) << words + boards + "achievements: {b: [B́, DB́], a: [Á, DÁ]}\n";
    GamesCatalogue catalogue = GamesCatalogue::Load(english);
    catalogue.Translate(file);
    ASSERT_EQ(catalogue.achievements.size(), 2U);
    const GamesCatalogue::Entry& second = catalogue.achievements[1];
    EXPECT_EQ(catalogue.achievements[0].name, "Á") << "the order stays the catalogue's";
    // The translation brings a name and a description; the id, the icon and the secrecy have to
    // stay those of the English entry.
    EXPECT_EQ((std::tuple{second.id, second.name, second.description, second.icon, second.secret}),
              (std::tuple{"b", "B́", "DB́", "i", true}));
    EXPECT_EQ(catalogue.leaderboards.at(0).name, "Ξ");
    EXPECT_EQ((std::tuple{catalogue.words.achievements, catalogue.words.leaderboards, catalogue.words.noScores,
                          catalogue.words.player}),
              (std::tuple{"Ä {unlocked}/{total}", "Ł", "Ñ", "Þ"}));
}

TEST_F(LocalServicesTest, TheGamesServiceSpeaksThePlayersLanguageAndKeepsHisRecordsInAny)
{
    GamesService& games = Services().games;
    ASSERT_TRUE(SignIn());
    // Set after the sign-in, so the service has to follow a change of language while it is in use.
    games.SetLanguage("de");
    EXPECT_TRUE(Ask<bool>([&](auto done) { games.ReportProgress("purple_1", AchievementProgress::kComplete, done); }));
    EXPECT_TRUE(Ask<bool>([&](auto done) { games.ReportScore("candy", 70, done); }));
    // The pop-up takes its name from the language in force when the achievement is unlocked.
    EXPECT_EQ(screens->popUps, std::vector<std::string>{"Traubentreter"});

    games.ShowAllLeaderboards();
    EXPECT_EQ(screens->listWords.title, "Bestenlisten");
    // The list of boards has a row for each board, with candy second. Its score is the player's
    // own, as the last check of this test shows.
    EXPECT_EQ(screens->board.at(1).name, "Süßigkeiten-Turnier");
    games.ShowLeaderboard("candy");
    // The text for an empty board is handed over along with the title, even though this board
    // already holds a score.
    EXPECT_EQ((std::pair{screens->listWords.title, screens->listWords.empty}),
              (std::pair<std::string, std::string>{"Süßigkeiten-Turnier", "Noch keine Punkte. Sei der Erste!"}));

    // A language that the service does not know is English, and so is what is no tag but a path to another file;
    // the records are the same in every language.
    for (const std::string unknown : {"xx", "../games"}) {
        games.SetLanguage(unknown);
        games.ShowAchievements();
        // One of 93 is unlocked. It was earned while the service spoke German, so the count shows
        // that records do not depend on the language.
        EXPECT_EQ(screens->listWords.title, "Achievements  1 / 93") << unknown;
        EXPECT_EQ((std::pair{screens->achievements.front().name, screens->achievements.front().unlocked}),
                  (std::pair<std::string, bool>{"Grape Stomper", true}));
    }
    games.SetLanguage("ja");
    games.ShowAchievements();
    EXPECT_EQ(screens->listWords.title, "実績  1 / 93");
    EXPECT_EQ(screens->achievements.front().name, "ブドウふみ");
    games.ShowAllLeaderboards();
    // The 70 was reported in German and is found again under the Japanese name, because scores are
    // kept by the board's id.
    EXPECT_EQ((std::pair{screens->board.at(1).name, screens->board.at(1).score}),
              (std::pair<std::string, std::int64_t>{"キャンディ大会", 70}));
}

TEST_F(LocalServicesTest, EventLogsKeepOrderAndKindsAndStayWithinTheirCap)
{
    // The parameters stay in the order given, Z before A, and a number and a truth value are
    // written as such. The line break inside the text is escaped, so an event remains one line of
    // the log.
    Services().analytics.CustomEvent("Hit", {{"Z", 5}, {"A", true}, {"Name", std::string("a\"\n")}});
    EXPECT_EQ(ReadWholeFile(File("analytics.jsonl")),
              R"({"time":"2021-03-10T12:00:00","event":"Hit","params":{"Z":5,"A":true,"Name":"a\"\n"}})"
              "\n");

    // 40 events of 100,000 characters make about 4 MB, twice what is allowed, so older events have
    // to be dropped on the way.
    for (int i = 0; i < 40; ++i) {
        Services().analytics.CustomEvent("Big", {{"Text", std::string(100'000, 'x')}});
    }
    // The current log and the one set aside before it share the limit of 2 MiB, which is 2,097,152
    // bytes.
    EXPECT_LE(file_size(File("analytics.jsonl")) + file_size(File("analytics.jsonl.1")), 2U << 20);
}

TEST_F(LocalServicesTest, AnEventThatCannotBeWrittenLeavesItsLogAsItWas)
{
    auto& analytics = Services().analytics;
    const std::filesystem::path log = File("analytics.jsonl");
    // Two events of this size do not fit into one log, so the second one makes the service set the
    // log aside.
    const std::string big(600'000, 'x');
    {
        const FullDisk full;
        analytics.CustomEvent("Lost", {});
    }
    EXPECT_FALSE(exists(log)) << "a new log stays absent";

    analytics.CustomEvent("Kept", {});
    const std::string small = ReadWholeFile(log).value();
    {
        // Lets ten more bytes in and then fails, so the start of the lost event reaches the log
        // and has to be taken out again.
        const FullDisk halfway(small.size() + 10);
        analytics.CustomEvent("Lost", {{"Text", big}});
    }
    EXPECT_EQ(ReadWholeFile(log), small) << "an append that stops halfway";

    analytics.CustomEvent("Kept", {{"Text", big}});
    // Moves the log with the small event and the first big one to analytics.jsonl.1, and becomes
    // the first line of a new log.
    analytics.CustomEvent("Kept", {{"Text", big}});
    const std::filesystem::path previous = File("analytics.jsonl.1");
    const std::optional<std::string> capped = ReadWholeFile(log);
    const std::optional<std::string> before = ReadWholeFile(previous);
    // Makes sure that the log really was set aside; without that, the next step would not test
    // what it is meant to.
    ASSERT_TRUE(before.has_value());
    {
        // Another big event would set the log aside once more, but with room for ten bytes its new
        // log cannot be written. Both existing files have to keep their content and their names.
        const FullDisk halfway(10);
        analytics.CustomEvent("Lost", {{"Text", big}});
    }
    // Compared inside a single truth value, so that a failure does not print hundreds of thousands
    // of characters.
    EXPECT_TRUE(ReadWholeFile(log) == capped && ReadWholeFile(previous) == before &&
                !std::filesystem::exists(log.string() + ".new"))
        << "an append that would first set the full log aside";

    analytics.CustomEvent("Next", {});
    std::istringstream lines(ReadWholeFile(log).value());
    std::vector<std::string> events;
    for (std::string line; std::getline(lines, line);) {
        // Half a line left by a lost event would not parse, and the exception would fail the test.
        events.push_back(Json::parse(line).at("event"));
    }
    // "Kept" is the second big event, which began this log. "Next" follows it directly, with no
    // trace of the lost ones.
    EXPECT_EQ(events, (std::vector<std::string>{"Kept", "Next"}));
}

TEST_F(LocalServicesTest, TheAttributionTokenIsNeverWritten)
{
    Services().attribution.Start({.appToken = "abc123def456"});
    // The value is taken without a default, so the test also fails if no log was written and there
    // was nothing to search.
    EXPECT_EQ(ReadWholeFile(File("attribution.jsonl")).value().find("abc123def456"), std::string::npos);
}

TEST_F(LocalServicesTest, ActivatedConfigurationOutlivesARestartAndAFailedFetch)
{
    ReplaceFile(File("remote-config.json"), R"({"on": true, "seconds": 45})");
    EXPECT_TRUE(FetchAndActivate());

    // The file that stands for the server's answer is now unreadable, so what is found after the
    // restart must come from a copy stored at activation.
    ReplaceFile(File("remote-config.json"), "{broken");
    Restart();
    // One default competes with an activated value and the other stands alone: seconds stays 45
    // and not 0, while other, which was never fetched, is 7.
    Services().remoteConfig.SetDefaults({{"seconds", {"0"}}, {"other", {"7"}}});
    EXPECT_FALSE(FetchAndActivate());
    EXPECT_TRUE(Services().remoteConfig.GetValue("on").AsBool());
    EXPECT_EQ(Services().remoteConfig.GetValue("seconds").AsLong(), 45);
    EXPECT_EQ(Services().remoteConfig.GetValue("other").AsLong(), 7);
}

TEST_F(LocalServicesTest, DatabaseWritesAreAllOrNothingAndSpareADamagedFile)
{
    // A path is a list of keys, so the slash in "A/B" is part of one key and does not separate
    // two.
    EXPECT_TRUE(Write({{{"codes", "A/B", "count"}, "5"}}));
    // The second write goes below a value that is a number and has no children. It fails, and the
    // first write, which would be fine alone, must be dropped with it: the count stays 5.
    EXPECT_FALSE(Write({{{"codes", "A/B", "count"}, "4"}, {{"codes", "A/B", "count", "deeper"}, "1"}}));
    EXPECT_EQ(Read({"codes", "A/B", "count"}).value().text, "5");
    // Were the slash taken as a separator, A would have a child B here. A place with nothing in it
    // reads as a node without children, not as a failure.
    EXPECT_TRUE(Read({"codes", "A"}).value().children.empty());

    ReplaceFile(File("database.json"), "{broken");
    // A damaged file gives no node at all, so a caller can tell "unreadable" from "empty".
    EXPECT_FALSE(Read({"codes"}));
    // Refused although the file could simply be replaced, because that would destroy what may
    // still be mended in it.
    EXPECT_FALSE(Write({{{"codes"}, "{}"}}));
    EXPECT_EQ(ReadWholeFile(File("database.json")), "{broken");
}

TEST_F(LocalServicesTest, AnAdShowsOnceAndPaysOnlyWhenWatchedToTheEnd)
{
    for (const bool watched : {true, false}) {
        std::string events;
        const std::shared_ptr<Ad> ad = Services().ads.Load(AdKind::Rewarded, "unit");
        // The handlers append to one string, so the final comparison checks their order as well as
        // their number.
        ad->handlers = {.onFailedToShow = [&] { events += "failed"; },
                        .onEarnedReward = [&] { events += "earned "; },
                        .onClosed = [&] { events += "closed "; }};
        platform->Update();
        ad->Show();
        // Plays the part of the player, who closes the ad after watching it or before its end.
        screens->closeAd(watched);
        // An ad is used up by its first showing, so this second attempt is answered with
        // onFailedToShow.
        ad->Show();
        // None of the handlers may run inside Show or closeAd; the game hears of them at the next
        // update.
        EXPECT_EQ(events, "");
        platform->Update();
        // The reward comes before the closing, so a game that settles things when the ad closes
        // already knows of it. The failure of the second attempt comes last.
        EXPECT_EQ(events, watched ? "earned closed failed" : "closed failed");
    }
}

TEST_F(LocalServicesTest, AchievementsUnlockOnceAndPersist)
{
    const auto report = [this](const char* id) {
        // 100 is full progress, so a report that is accepted unlocks the achievement.
        return Ask<bool>([id](auto done) { Services().games.ReportProgress(id, 100, done); });
    };
    // Refused because nobody is signed in yet. The same report succeeds further down.
    EXPECT_FALSE(report("clouds"));
    ASSERT_TRUE(SignIn());
    EXPECT_FALSE(report("unknown"));
    EXPECT_TRUE(report("clouds"));
    // Reporting again succeeds and changes nothing: the list below still has a single pop-up.
    EXPECT_TRUE(report("clouds"));
    EXPECT_EQ(screens->popUps, std::vector<std::string>{"Head in the Clouds"});

    Restart();
    ASSERT_TRUE(SignIn());
    Services().games.ShowAchievements();
    // Unlocked achievements come first in the list, which is why this one leads it.
    EXPECT_EQ(screens->achievements.at(0).name, "Head in the Clouds");
    // The row at the front could be right by chance; the count shows that exactly one unlocked
    // achievement came back from disk.
    EXPECT_EQ(std::ranges::count(screens->achievements, true, &AchievementRow::unlocked), 1);
}

TEST_F(LocalServicesTest, ABoardKeepsTheBestScoreAndFindsThePlayerBelowThePage)
{
    ReplaceFile(File("games.json"), R"({"leaderboards": {"candy": {"Ada": 50, "Bo": 90}}})");
    ASSERT_TRUE(SignIn());
    // An empty callback is accepted from a caller that does not need the answer.
    Services().games.ReportScore("candy", 40, {});
    // 10 is lower than the 40 already on the board, so it leaves the player's score alone.
    Services().games.ReportScore("candy", 10, {});

    // A page of one row holds only Bo with 90. The player's own score comes beside the page: 40
    // lies below 90 and 50, which makes rank 3.
    const auto page = Ask<LeaderboardPage>([](auto done) { Services().games.LoadScores("candy", 1, done); });
    ASSERT_EQ(page.scores.size(), 1U);
    EXPECT_EQ(page.scores[0].userId, "Bo");
    EXPECT_EQ(page.localUserScore.value().rank, 3);
    EXPECT_EQ(page.localUserScore.value().value, 40);
}

TEST_F(LocalServicesTest, ABoardIsReadWithoutASignInButOnlyASignedInPlayerAddsToIt)
{
    ReplaceFile(File("games.json"), R"({"leaderboards": {"candy": {"Ada": 50, "local": 40}}})");
    // Refused without a sign-in, so the player's entry still says 40 below and not 90.
    EXPECT_FALSE(Ask<bool>([](auto done) { Services().games.ReportScore("candy", 90, done); }));
    const auto page = Ask<LeaderboardPage>([](auto done) { Services().games.LoadScores("candy", 10, done); });
    ASSERT_EQ(page.scores.size(), 2U);
    EXPECT_EQ(page.scores[1].value, 40);
    // The entry "local" is among the scores, but the page does not point it out as the player's.
    EXPECT_FALSE(page.localUserScore) << "who is the player, only a sign-in tells";
    // Names can be looked up while signed out, as a board that is shown then needs them.
    const auto users = Ask<std::vector<UserProfile>>([](auto done) {
        Services().games.LoadUsers({"Ada", "local"}, done);
    });
    ASSERT_EQ(users.size(), 2U);
    EXPECT_EQ(users[0].name, "Ada");
}

TEST_F(LocalServicesTest, ThePlayerIsCalledByTheNameHeGaveOrByTheServicesWordInHisLanguage)
{
    struct Case {
        // What is written after player_name in the settings, as YAML. No value means no settings
        // file, and a pair of quotes means a name left empty, which counts as none given.
        std::optional<std::string> setting;
        const char* language;
        const char* name;
    };
    const std::vector<Case> cases{
        {std::nullopt, "en", "Player"},
        {std::nullopt, "ru", "Игрок"},
        {std::nullopt, "ja", "プレイヤー"},
        {std::nullopt, "th", "ผู้เล่น"},
        {"\"\"", "de", "Spieler"},
        // What he wrote stays as he wrote it, in every language, and so does the English word.
        {"Dovrik", "de", "Dovrik"},
        {"Ада", "th", "Ада"},
        {"Player", "ru", "Player"},
    };
    for (const auto& [setting, language, name] : cases) {
        const std::string where = fmt::format("{} {}", setting.value_or("(none)"), language);
        // Removes the settings of the case before, so that a case without a setting really has
        // none.
        std::filesystem::remove(folder.Path() / "settings.yaml");
        if (setting) {
            std::ofstream(folder.Path() / "settings.yaml") << "player_name: " << *setting << "\n";
        }
        // The settings are read when the platform starts, so the new name needs a new platform.
        Restart();
        ReplaceFile(File("games.json"), R"({"leaderboards": {"candy": {"Ada": 50, "local": 40}}})");
        ASSERT_TRUE(SignIn()) << where;
        // Comes after the sign-in, so the service's word for the player has to be looked up when
        // it is asked for and not fixed at the sign-in.
        Services().games.SetLanguage(language);

        // The name reaches the game by three ways: the local user, a lookup by id and the rows of
        // a board. They have to agree.
        EXPECT_EQ(Services().games.LocalUser().name, name) << where;
        const auto users =
            Ask<std::vector<UserProfile>>([](auto done) { Services().games.LoadUsers({"local"}, done); });
        EXPECT_EQ(users.at(0).name, name) << where;
        Services().games.ShowLeaderboard("candy");
        // Ada's 50 is ahead of the player's 40, so his row is the second.
        ASSERT_EQ(screens->board.size(), 2U) << where;
        EXPECT_EQ((std::pair{screens->board[1].name, screens->board[1].isLocalUser}),
                  (std::pair<std::string, bool>{name, true}))
            << where;
        EXPECT_EQ(screens->board[0].name, "Ada") << where << ": a rival keeps his own name";
    }
}

TEST_F(LocalServicesTest, OfflineEveryRequestIsStillAnswered)
{
    platform->SetOffline(true);
    // Ask itself checks that the answer arrives with the next update, so each line here proves a
    // refusal and not a silence.
    EXPECT_FALSE(SignIn());
    EXPECT_FALSE(FetchAndActivate());
    EXPECT_FALSE(Read({"codes"}));
    EXPECT_FALSE(Write({{{"codes"}, "{}"}}));
    // A page cannot say that it failed; offline it comes without scores.
    EXPECT_TRUE(Ask<LeaderboardPage>([](auto done) { Services().games.LoadScores("candy", 1, done); }).scores.empty());
}

TEST_F(LocalServicesTest, RemindersSurviveARestartAndShowOnlyInTheBackground)
{
    Services().notifications.RegisterChannel({.id = "channel"});
    // One reminder will fall due in the foreground, one in the background, and one stays pending.
    for (const int seconds : {10, 20, 30}) {
        Services().notifications.Send({"Title", std::to_string(seconds), clock->Now().AddSeconds(seconds)}, "channel");
    }
    Restart();
    for (const bool inBackground : {false, true}) {
        platform->SetInBackground(inBackground);
        // The first round reaches second 10 in the foreground, where the reminder due is passed
        // over. The second reaches 20 in the background, where the next one is shown. The third,
        // due at 30, is still waiting.
        clock->Advance(10);
        platform->Update();
    }
    // A single notice also shows that the reminder passed over in the foreground is not made up
    // for later.
    ASSERT_EQ(platform->GetDesktop().Notices().size(), 1U);
    EXPECT_EQ(platform->GetDesktop().Notices()[0].text, "20");

    // Takes away the notice already shown as well as the reminder still pending. The restart then
    // shows that the stored schedule is empty too.
    Services().notifications.CancelAll();
    EXPECT_TRUE(platform->GetDesktop().Notices().empty());
    Restart();
    EXPECT_TRUE(platform->Bundled().notifications.Schedule().empty());
}

TEST_F(LocalServicesTest, AReminderKeepsItsNumberAcrossARestart)
{
    Services().notifications.RegisterChannel({.id = "channel"});
    // A schedule as an earlier run would have left it. Its number, 70000, does not fit into 16
    // bits, so cutting it to that size would show.
    ReplaceFile(File("notifications.json"), R"({"scheduled": [{"id": 70000, "channel": "channel", "title": "T",
        "text": "A", "fireTime": "2021-03-11T12:00:00", "bigText": true, "smallIcon": "", "largeIcon": ""}]})");
    Restart();
    Services().notifications.RegisterChannel({.id = "channel"});
    // Numbering goes on after the stored reminder. Starting afresh could give two reminders the
    // same number, and cancelling one would hit the other.
    EXPECT_EQ(Services().notifications.Send({"T", "B", clock->Now().AddSeconds(10)}, "channel"), 70001);
    // The number from before the restart still names the old reminder, so B is the one that
    // remains.
    Services().notifications.Cancel(70000);
    ASSERT_EQ(platform->Bundled().notifications.Schedule().size(), 1U);
    EXPECT_EQ(platform->Bundled().notifications.Schedule()[0].content.text, "B");
}

} // namespace
} // namespace hk
