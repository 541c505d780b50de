/*
 * Plays one run after another until a run reports the boss defeated, checking each for length and
 * earnings, then plays one more to see that the boss is not met again.
 */
#include "game/data/database.h"
#include "scenarios/scenario.h"

#include <set>

namespace hk {
namespace {

using Campaign = Scenario;

// tools/tuning/balance.py holds ten seeds to narrower limits.
TEST_F(Campaign, AFairPlayerGetsFromAnEmptyProfileToTheBossAndPlaysOn)
{
    std::set<std::string> met;
    int runs = 0;
    for (bool won = false; !won; ++runs) {
        // Ends a campaign that is never won: the 161st run is not begun.
        ASSERT_LT(runs, 160);
        const int alienCoins = runs == 0 ? 0 : DataBase::GetAlienCoins();
        const nlohmann::json run = Do("campaign 1")["runs"][0];
        EXPECT_LT(run["seconds"], 360) << run;
        EXPECT_GE(DataBase::GetAlienCoins(), alienCoins) << run;
        met.insert(run["mechanic"].get<std::string>());
        met.merge(run["minigames"].get<std::set<std::string>>());
        won = run["bossDefeated"];
    }
    EXPECT_GE(runs, 60);
    EXPECT_EQ(DataBase::GetVideoRewardCounter(), 0) << "he watched a video for a reward";
    // Mechanics and minigames share one set, so a name common to both would count once.
    EXPECT_EQ(met.size(), 3U + 5U) << "every mechanic and minigame: " << nlohmann::json(met);

    const nlohmann::json next = Do("campaign 1")["runs"][0];
    EXPECT_FALSE(next["metBoss"]);
}

} // namespace
} // namespace hk
