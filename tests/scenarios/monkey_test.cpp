#include "engine/core/enum_names.h"
#include "engine/core/parse.h"
#include "game/data/database.h"
#include "scenarios/scenario.h"

#include <fmt/format.h>

#include <fstream>

namespace hk {
namespace {

enum class Profile { Fresh, Middling, Maxed };

struct Mashing {
    const char* name;
    Profile profile;
    bool consent = false;
    bool offline = false;
    bool challenge = false;
    DateTime clock{2026, 6, 15, 12};

    friend void PrintTo(const Mashing& mashing, std::ostream* out) { *out << mashing.name; }
};

class Monkey : public Scenario, public testing::WithParamInterface<Mashing> {
protected:
    /// Every upgrade, and how many levels it has.
    std::vector<std::pair<std::string, int>> Upgrades()
    {
        std::ifstream prices(Folders::Locate(options.dataDir, {}).assets / "CSV/DVH_DataEconomy.csv");
        std::vector<std::pair<std::string, int>> upgrades;
        std::string line;
        for (std::getline(prices, line); std::getline(prices, line);) {
            const std::vector<std::string_view> cells = Split(Trim(line), ',');
            upgrades.emplace_back(cells.front(), static_cast<int>(cells.size()) - 1);
        }
        return upgrades;
    }

    /// Some way into the game, or at its end with everything bought, a fortune in hand and the boss beaten.
    void Prepare(Profile profile)
    {
        if (profile == Profile::Fresh) {
            return;
        }
        SkipTutorials(GetParam().consent);
        const bool isMaxed = profile == Profile::Maxed;
        int levels = 0;
        for (const auto& [id, count] : Upgrades()) {
            const int level = isMaxed ? count : count / 3;
            DataBase::SetNumUpgrade(id, level);
            levels += level;
        }
        DataBase::TestingSetUpgradesOwner(levels);
        Do(isMaxed ? R"(set coins 2000000000
                        set alienCoins 1000000
                        set GamesSessionsFullyCompleted 390
                        set MaxMapUnlocked 5
                        set BossDefeated 1
                        set BossHealth 0
                        set UnlockStats "bounce,speed,gauge,coins,shield,luck,"
                        set UnlockSpecial "airplane,bomb,jetPack,money,rainbow,spaceship,spider,wingsuit,"
                        set UnlockSkin "Standard,Dolce,Spidey,Pollo,Pika,Dino,Uni,"
                        set UnlockParachute "Amarillo,Aqua,Rosa,Mexico,Rainbow,War,Rana,Crab,Pug,"
                        set UnlockPlatform "LightAircraft,HotAirBalloon,Helicopter,"
                        set Char_Mechanic_Unlocked "Default,StayInAir,SkySurf"
                        set Char_Mechanic "SkySurf")"
                   : R"(set coins 2500
                        set alienCoins 40
                        set smashBoost 2
                        set GamesSessionsFullyCompleted 40
                        set MaxMapUnlocked 3
                        set UnlockStats "bounce,speed,gauge,coins,shield,"
                        set UnlockSpecial "bomb,money,rainbow,wingsuit,spider,"
                        set Char_Mechanic_Unlocked "Default,StayInAir")");
    }
};

// The monkey itself stops at a negative balance, a thing owned twice and coins paid for nothing; the scenario fails
// at any fault. Longer mashing, over many more seeds and dates, is for the sanitizer build by hand.
TEST_P(Monkey, BreaksNothingAndAFingerStillGetsToANewRun)
{
    const Mashing& mashing = GetParam();
    options.offline = mashing.offline;
    options.clock = mashing.clock;
    Prepare(mashing.profile);
    if (mashing.challenge) {
        Do("set isEnableMultiplayer 1\nset Test_numberBots 4");
    }
    for (int round = 0; round < 2; ++round) {
        Do("monkey 300");
        const nlohmann::json run = Do("campaign 1")["runs"][0];
        EXPECT_GT(run["distance"], 0) << run;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Profiles, Monkey,
    testing::Values(Mashing{.name = "Fresh", .profile = Profile::Fresh, .offline = true},
                    Mashing{.name = "MiddlingInTheTournamentsLastHour",
                            .profile = Profile::Middling,
                            .consent = true,
                            .challenge = true,
                            .clock = {2021, 3, 18, 23, 56}},
                    Mashing{.name = "MaxedAtMidnight", .profile = Profile::Maxed, .clock = {2026, 12, 31, 23, 58}}),
    [](const auto& info) { return info.param.name; });

// A hundred runs in one process are for the driver by hand; a node left behind by each run shows in a few.
using Career = Scenario;

TEST_F(Career, RunAfterRunLeavesNoNodesBehind)
{
    SkipTutorials();
    Do("campaign 3");
    ASSERT_EQ(State("view"), "DefaultView");
    const int atHome = State("nodes");
    Do("campaign 5");
    ASSERT_EQ(State("view"), "DefaultView");
    // Five runs: one node left behind by each would show as five.
    EXPECT_LT(State("nodes"), atHome + 5) << "at home after three runs: " << atHome;
}

} // namespace
} // namespace hk
