/*
 * Tests sign-in, the tournament's rank and the achievement rules through the game's controller,
 * with the bundled services behind it and recorded screens in front. A test launches, prepares
 * preferences, the clock or the services' files, signs in and runs frames, then looks at the
 * current user, the flags or the pop-ups. Launches within a test share one data folder, so what
 * one of them stored affects the next.
 */
#include "game/services/social/achieves_manager.h"
#include "game/services/social/score_report_manager.h"
#include "game/services/social/social_manager.h"
#include "services_fixture.h"

namespace hk {
namespace {

class Social : public ServicesFixture {
protected:
    void SignIn()
    {
        // Cleared first, so that the 1 expected below comes from this sign-in and not from an
        // earlier one.
        Prefs().SetInt("finishedLogin", 0);
        Game()._socialManager->StartSocial();
        Run();
        EXPECT_EQ(Prefs().GetInt("finishedLogin"), 1) << "the splash would hang";
    }

    static const currentUser& User() { return Game()._socialManager->currentLocalUser; }
    static AchievesManager& Rules() { return *Game()._achievesManager; }

    Texts PopUps()
    {
        Run();
        // Takes the list and leaves it empty, so each call returns what popped up since the one
        // before.
        return std::exchange(screens->popUps, {});
    }
};

TEST_F(Social, EveryStartReleasesTheSplashAndAFailedSignInIsNotRepeated)
{
    Launch(Consent::Refused);
    SignIn();
    EXPECT_FALSE(SocialManager::IsSignedIn());

    Launch(Consent::Given, {Service::SignIn});
    SignIn();
    // The service works again in this launch, yet the player stays signed out: the failure of the
    // launch before is remembered until LogToggle asks for a new attempt.
    Launch();
    SignIn();
    EXPECT_FALSE(SocialManager::IsSignedIn());

    Game()._socialManager->LogToggle();
    Run();
    EXPECT_EQ(Prefs().GetInt("isLogged"), 1);

    clock->Set(DateTime(2021, 4, 1));
    // A failing leaderboard service must hold up neither the sign-in nor the splash.
    Launch(Consent::Given, {Service::Leaderboards});
    SignIn();
    EXPECT_TRUE(SocialManager::IsSignedIn());

    std::string social =
        ReadWholeFile(std::filesystem::path(HOLLOWKITE_ASSETS) / "templates/services/social.yaml").value();
    // If the template no longer holds this text, find gives npos and replace throws, so the test
    // cannot go on with an unchanged scene.
    social.replace(social.find("{SyncLoader: SyncLoader}"), std::strlen("{SyncLoader: SyncLoader}"), "{}");
    ReplaceFile(assets.Path() / "templates/services/social.yaml", social);
    Launch();
    SignIn();
    EXPECT_TRUE(SocialManager::IsSignedIn()) << "a scene without the sync indicator still signs in";
}

TEST_F(Social, TheRealRankOutlivesTheTournamentAndTheFallbackDoesNot)
{
    ReplaceFile(File("games.json"), R"({"leaderboards": {"st_patrick": {"Ada": 900}}})");
    Launch();
    SignIn();
    // The board holds Ada alone, so there is no rank of the player's to read and 10 is the
    // fallback. It falls to 0 once the clock has passed the tournament.
    Game()._scoreReportmanager->GetTournamentScore();
    Run();
    EXPECT_EQ(User().ranking, 10);
    clock->Set(DateTime(2021, 3, 20));
    Run(1);
    EXPECT_EQ(User().ranking, 0);

    // The clock goes back into the tournament, so this score counts: 120 beats the stored total of
    // 90 and replaces it.
    clock->Set(DateTime(2021, 3, 18));
    DataBase::SetTotalCollectableItems(90);
    Game()._scoreReportmanager->ReportScore(120);
    Run();
    EXPECT_EQ(DataBase::GetTotalCollectableItems(), 120);

    clock->Set(DateTime(2021, 3, 20));
    Launch();
    SignIn();
    // Ada's 900 stays ahead of the reported score, which makes the player second. Unlike the
    // fallback, this rank is shown after the end, even by a new launch.
    EXPECT_EQ(User().ranking, 2);
}

TEST_F(Social, AStartDuringTheTournamentReadsTheRankBeforeTheMenuShowsIt)
{
    // No run has been played in this session, so no run's tuning says that the tournament is on.
    ReplaceFile(File("games.json"), R"({"leaderboards": {"st_patrick": {"Ada": 900, "local": 41}}})");
    // After three finished runs the rank stays 0; after four it is read, and 41 against Ada's 900
    // gives 2.
    for (const auto& [finishedRuns, rank] : {std::pair{3, 0}, std::pair{4, 2}}) {
        Launch();
        Prefs().SetInt("GamesSessionsFullyCompleted", finishedRuns);
        SignIn();
        EXPECT_EQ(User().ranking, rank) << finishedRuns << " runs";
    }
}

TEST_F(Social, WithoutConsentTheOwnScoreIsNotAskedForAndTheSplashIsReleasedAtOnce)
{
    Launch(Consent::Refused);
    DataBase::SetTotalCollectableItems(30);
    Prefs().SetInt("finishedLogin", 0);
    // No Run follows, so the checks below see what the call did by itself: the flag is set, and
    // the user gets the fallback rank and the score from the local database.
    Game()._scoreReportmanager->GetTournamentScore();
    EXPECT_EQ(Prefs().GetInt("finishedLogin"), 1) << "every answer of the service comes a frame later";
    EXPECT_EQ(User().ranking, 10);
    EXPECT_EQ(User().score, 30);
}

TEST_F(Social, TheFirstTenArePaddedWithEmptyPlaces)
{
    ReplaceFile(File("games.json"), R"({"leaderboards": {"st_patrick": {"Ada": 9, "local": 20}}})");
    Launch();
    SignIn();
    Game()._scoreReportmanager->GetFirstTen();
    Run();
    // The player's 20 comes before Ada's 9, and the remaining places up to the tenth carry a rank
    // but no name.
    const auto& ranked = Game()._scoreReportmanager->userRanked;
    EXPECT_EQ(ranked[0].value().username, "Player");
    EXPECT_EQ(ranked[1].value().score, 9);
    EXPECT_EQ(ranked[9].value().ranking, 10);
    EXPECT_EQ(ranked[9].value().username, "");
}

TEST_F(Social, EveryFlagThatACallSetsIsReportedOnce)
{
    Launch();
    // Sets the flag while signed out. The 16 after the sign-in finds it set already, so nothing
    // pops up.
    Rules().killEnemies(15, "volador", "ninguno");
    SignIn();
    Rules().killEnemies(16, "volador", "ninguno");
    EXPECT_EQ(PopUps(), Texts{}) << "it was earned while signed out";

    // One call may set several flags, and each of them is reported.
    Rules().portal(0, false, 0, "nubes", 3, true);
    EXPECT_EQ(PopUps(), (Texts{"Head in the Clouds", "Stepping Stones", "Over the Rainbow"}));
    // Four speeds give two pop-ups: a speed that sets no new flag reports nothing.
    for (const int speed : {49, 149, 150, 210}) {
        Rules().portal(0, false, speed, "", 0, false);
    }
    EXPECT_EQ(PopUps(), (Texts{"Speeding Ticket", "Just a Blur"}));
    Rules().killEnemies(49, "morado", "ninguno");
    Rules().killEnemies(150, "morado", "ninguno");
    Rules().killEnemies(90, "mordelonesrey", "boomster");
    Rules().minigamesFunction(15, "aircraftGame");
    Rules().deaths(20, 1, false, 2, "burbujas", 100);
    EXPECT_EQ(PopUps(), (Texts{"Grape Crusher", "Revolution", "Flying Ace", "In a Jam", "One More Go"}));
    Rules().killEnemies(40, "mordelon", "boomster");
    EXPECT_EQ(PopUps(), (Texts{"Dental Demolition", "Loose Tooth"})) << "the blast before the tier";

    Launch();
    // The flag is read back by a new launch from the same data folder.
    EXPECT_TRUE(Game().achievesArray.at(77));
}

TEST_F(Social, EachFlagWithARuleHasAnAchievementOfItsOwn)
{
    Launch();
    // A multiset keeps duplicates, so two flags that share an id make the comparison below fail.
    std::multiset<std::string> ids;
    std::vector<int> withoutId;
    for (int flag = 0; flag < AchievesManager::kFlagCount; ++flag) {
        if (const std::string id = Rules().IdOf(flag); id.empty()) {
            withoutId.push_back(flag);
        } else {
            ids.insert(id);
        }
    }
    std::multiset<std::string> known;
    for (const GamesCatalogue::Entry& achievement : platform->Bundled().games.Catalogue().achievements) {
        known.insert(achievement.id);
    }
    // Fails both for an id that the catalogue lacks and for an achievement that no flag leads to.
    EXPECT_EQ(ids, known);
    // The loop runs upwards, so the flags stand in ascending order. One that gains an id has to
    // leave this list.
    EXPECT_EQ(withoutId, (std::vector{19, 20, 21, 69, 87}));
}

} // namespace
} // namespace hk
