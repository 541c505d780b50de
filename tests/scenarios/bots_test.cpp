/*
 * Checks the rival racers: their number, looks and names, that what befalls them leaves the player
 * alone, and how they appear in the results. The first fixture starts a race in the arena with a
 * chosen number of bots and then acts on them directly. The second flies a whole challenge up to
 * its portal, steering speeds from inside the wait conditions, and reads the board that follows.
 */
#include "engine/animation/rig.h"
#include "game/data/database.h"
#include "game/player/bots/user_card.h"
#include "game/run/enemies/sharp_teeth_enemy.h"
#include "scenarios/arena.h"
#include "scenarios/journey.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cctype>
#include <regex>
#include <set>

namespace hk {
namespace {

class Bots : public Arena {
protected:
    // Left empty so that a test can first write its tables; the arena is set up by Race, which
    // each test must call itself.
    void SetUp() override {}

    void Race(int count)
    {
        options.scene = "MainScene";
        // Stored before the arena launches, so that the run starts with these settings.
        Do(fmt::format("set GamesSessionsFullyCompleted 5\nset isEnableMultiplayer 1\nset Test_numberBots {}", count));
        Arena::SetUp();
    }

    static PlayerController& Bot(int id) { return *Level().bots.at(id); }
};

TEST_F(Bots, ACountBelowOneMeansARaceAlone)
{
    Race(-2);
    EXPECT_TRUE(Level().bots.empty());
    EXPECT_EQ(Node::Find("RivalBar_0"), nullptr) << "no bar on the display either";
    // Lets the race run on for a second, to show that it copes without any rivals.
    Do("wait 1");
}

TEST_F(Bots, EachHasAFlagAndNoneDressesLikeThePlayer)
{
    Race(9);
    std::set<std::string> skins;
    for (const Ref<PlayerController>& bot : Level().bots) {
        skins.insert(bot->skeletonAnimation->SkinName());
        EXPECT_TRUE(bot->bot_userCard->GetFlag());
    }
    // Nine bots share six skins, so some dress alike, but none like the hero.
    EXPECT_EQ(skins.size(), 6);
    EXPECT_NE(Node::Find("RivalBar_8"), nullptr) << "a bar for each";
    EXPECT_FALSE(skins.contains(Hero().skeletonAnimation->SkinName()));
}

// The tables are read as a spreadsheet or an editor writes them: with a line break after the last line, CR LF line
// ends, and perhaps a blank line or one that lacks its name. Only whole lines name a rival.
TEST_F(Bots, TakeTheirNamesFromTheLinesThatHoldOne)
{
    // Only the rows of Ada and Bo hold both a country and a name. "Mexico" lacks the comma and
    // "Mexico," the name, so every flag must be that of USA.
    WriteAsset("CSV/DVH_Names.csv", "Country,Name\r\nUSA,Ada\r\n\r\nMexico\r\nMexico,\r\nUSA,Bo\r\n");
    WriteAsset("CSV/DVH_Names_Characters.csv", "Character\r\nQ\r\n\r\n");
    Race(8);
    // The name is followed by four digits or by four characters from the second table, where Q is
    // the only one. The whole name must match, so a carriage return left on it would fail.
    const std::regex named("(Ada|Bo) ([0-9]{4}|QQQQ)");
    for (const Ref<PlayerController>& bot : Level().bots) {
        EXPECT_TRUE(std::regex_match(bot->bot_userCard->GetName(), named)) << bot->bot_userCard->GetName();
        EXPECT_EQ(bot->bot_userCard->GetFlag(), UserCard::FlagOf("USA"));
    }
}

TEST_F(Bots, ABotsMisfortunesAreItsOwn)
{
    Race(2);
    auto& biter = Place<SharpTeethEnemy>("enemies/biter_normal", {5, 8, 0});
    for (const int id : {0, 1}) {
        // The player is at the minimum speed exactly when the bot is not.
        const bool isSlow = id == 1;
        // Bot 0 flies 10 above the minimum while the player is at it, and bot 1 the other way
        // round. A check that looked at the player's speed would therefore get both wrong.
        Bot(id).bot_currentSpeed = Level().minimumSpeed + (isSlow ? 0 : 10);
        Level().currentSpeed = Level().minimumSpeed + (isSlow ? 10 : 0);
        const nlohmann::json display = State("texts");
        // Set afresh for each bot, so the first meeting cannot decide the second.
        biter.canAttack = true;
        Bot(id).CheckEnemyType(biter);
        EXPECT_EQ(Bot(id).npcDiedBySharpTeethEnemy, isSlow);
        EXPECT_EQ(State("texts"), display);
    }

    // Neither crash may count towards the player's own portal crashes or end his run, even after
    // five seconds.
    Bot(0).Die(TypeNPCDie::OnPortal);
    Bot(1).Die(TypeNPCDie::OnGround);
    Do("wait 5");
    EXPECT_EQ(DataBase::GetCrashOnPortalCounter(), 0);
    EXPECT_NE(State("status"), "GameOver");
}

TEST_F(Bots, OneBrakesAgainAfterARideHasStoppedItsBraking)
{
    Race(1);
    const float maximum = Level().maximumSpeed;
    // Takes the bot over the maximum, so that braking begins; disabling its physics then cuts that
    // short.
    Bot(0).Bot_AddSpeed(maximum, 0);
    Bot(0).DisablePhysics();
    Bot(0).bot_currentSpeed = maximum;
    // Now 2 over the maximum. If the interrupted braking still passed for one under way, no new
    // one would start and the bot would keep its excess.
    Bot(0).Bot_AddSpeed(2, 0);
    Do("wait 0.6");
    EXPECT_LE(Bot(0).bot_currentSpeed, maximum);
}

class Challenge : public Journey {
protected:
    // Chosen in the constructor because the test framework calls SetUp only after it, so the grid
    // is in place by then.
    Challenge() { grid = "CSV/DVHData_ChallengeMode.csv"; }
};

TEST_F(Challenge, TheBoardListsTheFirstThreeInOrderAndThenThePlayer)
{
    Do("set isEnableMultiplayer 1");
    FlyUntil("hero", "NormalState");
    std::vector<std::string> finishers;
    FlyUntil([&] {
        // He dawdles until every bot is home.
        Level().currentSpeed = finishers.size() < Level().bots.size() ? 10 : Level().maximumSpeed;
        for (const Ref<PlayerController>& bot : Level().bots) {
            // The condition is checked over and over, so a name is added only once, which keeps
            // the order of arrival.
            if (bot->bot_isGoalReached && std::ranges::count(finishers, bot->bot_userCard->GetName()) == 0) {
                finishers.push_back(bot->bot_userCard->GetName());
            }
        }
        return IsInPortal();
    });
    ASSERT_EQ(finishers.size(), 4);
    Do("until view GameOverView 30\nwait 2");

    // Four bots finish first, so the player is fifth; the board skips the fourth and goes from
    // "3." to "5.".
    const std::vector<std::string> board{"1.", finishers[0], "2.", finishers[1], "3.", finishers[2], "5.", "Tú"};
    const std::vector<std::string> texts = State("texts");
    EXPECT_FALSE(std::ranges::search(texts, board).empty()) << State("texts");
}

TEST_F(Challenge, NoBotFinishesOnceThePortalHasOpened)
{
    Do("set isEnableMultiplayer 1");
    FlyUntil("hero", "NormalState");
    const auto isHome = [](const Ref<PlayerController>& bot) { return bot->bot_isGoalReached; };
    FlyUntil([] {
        // He leaves the rivals far behind, so that all of them are still racing when the portal opens.
        Level().currentSpeed = Level().maximumSpeed;
        for (const Ref<PlayerController>& bot : Level().bots) {
            // Held to a quarter of the top speed at every check, since a bot could otherwise speed
            // up again.
            bot->bot_currentSpeed = std::min(bot->bot_currentSpeed, Level().maximumSpeed / 4);
        }
        return IsInPortal();
    });
    // The rest proves nothing if a bot is already home, so the test stops here in that case.
    ASSERT_TRUE(std::ranges::none_of(Level().bots, isHome));

    // Time enough for a rival racing on to pass the portal, with the results up for most of it.
    std::set<std::string> pointedAt;
    // A hundred steps of 0.2 seconds make 20 seconds, looked at step by step because an arrow
    // might show only briefly.
    for (int step = 0; step < 100; ++step) {
        Do("wait 0.2");
        for (std::size_t id = 0; id < Level().bots.size(); ++id) {
            if (Node::Find(fmt::format("Flag_Bot_{}", id)) != nullptr) {
                pointedAt.insert(fmt::format("Flag_Bot_{}", id));
            }
        }
    }
    ASSERT_EQ(State("view"), "GameOverView");
    EXPECT_TRUE(std::ranges::none_of(Level().bots, isHome));
    EXPECT_TRUE(pointedAt.empty()) << "no arrow points at a rival out of the race: " << fmt::format("{}", pointedAt);
    const std::vector<std::string> texts = State("texts");
    // Counts texts such as "1.", a digit and a full stop; a single one means that no rival was
    // given a place.
    const auto places = std::ranges::count_if(texts, [](const std::string& text) {
        return text.size() == 2 && std::isdigit(text[0]) != 0 && text[1] == '.';
    });
    EXPECT_EQ(places, 1) << State("texts");
    EXPECT_TRUE(std::ranges::search(texts, std::vector<std::string>{"1.", "Tú"})) << State("texts");
}

} // namespace
} // namespace hk
