/*
 * Follows the daily reward window over several days, with its reward paid for by a video. Each
 * test moves the clock, restarts the game and looks whether the window opens, then claims and
 * checks the totals. The day's chance and the step on the ladder are watched separately, since a
 * failed video spends only the first.
 */
#include "scenarios/menu_scenario.h"
#include "scenarios/with_ads.h"

namespace hk {
namespace {

class DailyReward : public WithAds<MenuScenario> {
protected:
    /// Starts the game that many days later. True when the window has opened by itself.
    bool ComeBackAfter(int days)
    {
        Do(fmt::format("skip {}", days * kSecondsPerDay));
        Quit();
        AllowAds();
        Do("wait 1");
        return State("view") == "DailyrewardView";
    }
};

TEST_F(DailyReward, SevenDaysPayTheLadderOnceWhateverDaysAreMissed)
{
    // Alien coins, racquets, smashes and cameras after each day.
    constexpr std::array<int, 4> kTotals[] = {{15, 0, 0, 0}, {15, 1, 0, 0}, {50, 1, 0, 0}, {50, 1, 1, 0},
                                              {50, 1, 1, 0}, {50, 1, 1, 1}, {150, 1, 1, 1}};
    // The totals in the table are absolute, so everything counted there has to begin at zero.
    Do("set alienCoins 0\nset raquetBoost 0\nset smashBoost 0\nset cameraBoost 0");
    std::string discount;
    for (int day = 0; day < 7; ++day) {
        SCOPED_TRACE(day);
        // The gap alternates between one and two days, so every other claim follows a missed day,
        // and the ladder must still move by one step.
        ASSERT_TRUE(ComeBackAfter(1 + day % 2));
        // The second tap must not pay again: on the first day that would show as more than 15
        // alien coins.
        DoubleTap("ClaimDaily");
        WatchAd();
        EXPECT_EQ(State("view"), "DefaultView");
        EXPECT_EQ(kTotals[day], (std::array{DataBase::GetAlienCoins(), DataBase::GetBoost("raquetBoost"),
                                            DataBase::GetBoost("smashBoost"), DataBase::GetBoost("cameraBoost")}));
        if (day == 0) {
            discount = DataBase::getDiscountDaily();
        }
        EXPECT_EQ(DataBase::getDiscountDaily(), discount);
        // The text up to the first comma names the discounted item. Its discount reads 0 after the
        // first four claims and 20 from the fifth on.
        EXPECT_EQ(DataBase::getDiscount(discount.substr(0, discount.find(','))), day < 4 ? 0 : 20);
    }
    EXPECT_FALSE(ComeBackAfter(1));
}

TEST_F(DailyReward, AVideoClosedEarlyUsesUpTheDayButNotTheStep)
{
    // The damaged discount must not keep the window from opening.
    Do("set alienCoins 0\nset DiscountDaily \"damaged\"");
    ASSERT_TRUE(ComeBackAfter(0));
    Do("press ClaimDaily");
    WatchAd(1);
    EXPECT_FALSE(CanPress("ClaimDaily"));
    EXPECT_EQ(Stored("alienCoins"), 0);
    EXPECT_FALSE(ComeBackAfter(0));

    ASSERT_TRUE(ComeBackAfter(1));
    EXPECT_TRUE(CanPress("ClaimDaily"));
    // The first day's tile is open and the second still locked, so the step survived the lost day.
    EXPECT_FALSE(IsShown("Day1/Tile/Reward/Padlock"));
    EXPECT_TRUE(IsShown("Day2/Tile/Reward/Padlock"));
}

TEST_F(DailyReward, AVideoThatCannotBeHadIsSaidSoAndUsesUpTheDayButNotTheStep)
{
    Do("set alienCoins 0");
    ASSERT_TRUE(ComeBackAfter(1));
    FailAds(Service::AdShow);
    Do("press ClaimDaily\nwait 1");
    EXPECT_EQ(State("view"), "NotificationsView");
    Do("press Accept\nwait 1");
    EXPECT_EQ(State("view"), "DailyrewardView");
    EXPECT_FALSE(CanPress("ClaimDaily"));
    ASSERT_TRUE(ComeBackAfter(1));
    Do("press ClaimDaily");
    WatchAd();
    // The payment is that of the first step, though a day has been used up.
    EXPECT_EQ(Stored("alienCoins"), 15);
}

} // namespace
} // namespace hk
