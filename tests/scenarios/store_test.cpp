/*
 * Checks the store's video pack, which pays 15 alien coins for a watched ad and then waits two
 * hours, and the complete store with its two pages. The pack is shown in both places, so the tests
 * look for it in the small store and on the second page of the complete one.
 */
#include "scenarios/menu_scenario.h"
#include "scenarios/with_ads.h"

namespace hk {
namespace {

class Store : public WithAds<MenuScenario> {
protected:
    void SetUp() override
    {
        MenuScenario::SetUp();
        Do("set alienCoins 0\nset DailyClaim 7");
    }
};

TEST_F(Store, TheVideoPackPaysOnceAndThenWaitsTwoHoursAcrossARestart)
{
    AllowAds();
    Use("Store");
    // The second tap must not buy a second video: one ad is watched and 15 coins are paid, not 30.
    DoubleTap("WatchVideo");
    WatchAd();
    EXPECT_EQ(Stored("alienCoins"), 15);
    EXPECT_EQ(State("view"), "DefaultView");

    Do("skip 1800");
    Quit();
    Use("Store");
    // Half an hour of the two has been skipped and a few seconds were played, which leaves just
    // under 01:30.
    EXPECT_TRUE(Shows("01 : 29 : "));
    EXPECT_FALSE(CanPress("WatchVideo"));

    // 1800 and 5400 s make the full 7200 s of the wait.
    Do("back\nskip 5400\nwait 0.5");
    AllowAds();
    Use("Store");
    Use("ViewMore");
    Use("NextPage");
    Do("press WatchVideo");
    WatchAd();
    EXPECT_EQ(Stored("alienCoins"), 30);
    EXPECT_TRUE(CanPress("Play"));
}

TEST_F(Store, AVideoClosedEarlyPaysNothingButStartsTheWait)
{
    AllowAds();
    Use("Store");
    Do("press WatchVideo");
    WatchAd(1);
    EXPECT_EQ(Stored("alienCoins"), 0);
    EXPECT_TRUE(Shows("01 : 59 : "));
    EXPECT_FALSE(CanPress("WatchVideo"));
}

TEST_F(Store, WithoutConsentTheVideoIsRefusedAndNoWaitStarts)
{
    Use("Store");
    Use("WatchVideo");
    EXPECT_EQ(State("view"), "NotificationsView");
    Do("back\nwait 2\nback\nwait 1");
    Use("Store");
    EXPECT_TRUE(CanPress("WatchVideo"));
}

TEST_F(Store, TheCompleteStoreReplacesTheHomeScreenUntilEitherWayOut)
{
    // The second way out starts from the home screen that the first one left, so the store must
    // also open again properly.
    for (const char* wayOut : {"press BackHome", "back"}) {
        Use("Store");
        DoubleTap("ViewMore");
        Do("wait 0.7");
        EXPECT_TRUE(Shows("Legend Kit"));
        EXPECT_FALSE(IsShown("Pedestal"));
        EXPECT_FALSE(CanPress("PreviousPage"));
        Use("Page2");
        EXPECT_TRUE(Shows("12,000"));
        EXPECT_FALSE(CanPress("NextPage"));
        Do(fmt::format("{}\nwait 1", wayOut));
        EXPECT_EQ(State("view"), "DefaultView");
        EXPECT_TRUE(CanPress("Settings"));
    }
}

TEST_F(Store, TheRemoteSwitchWithdrawsTheVideoPack)
{
    Do("wait 0.5");
    Game().disable_Interstitials_Remotely = true;
    Use("Store");
    EXPECT_TRUE(IsShown("FirstPack"));
    EXPECT_FALSE(IsShown("WatchVideo"));
    Use("ViewMore");
    Use("NextPage");
    EXPECT_TRUE(Shows("12,000"));
    EXPECT_FALSE(IsShown("WatchVideo"));
}

} // namespace
} // namespace hk
