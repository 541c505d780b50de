/*
 * Checks that an interstitial holds back the way to the menu until it is closed, and that a video
 * on offer during the run gives its reward only when watched to the end. LaunchWithAds must come
 * first: it allows the ads before the game starts and then makes the run look old enough for one.
 */
#include "engine/core/time.h"
#include "game/screens/game_view.h"
#include "game/screens/localized_text.h"
#include "scenarios/run_screens.h"
#include "scenarios/with_ads.h"

namespace hk {
namespace {

class RunAds : public WithAds<RunScreens> {
protected:
    /// A run that has lasted long enough for an interstitial.
    void LaunchWithAds()
    {
        Do("set MaxDistance 100000\nset DailyClaim 7");
        AllowAds();
        Launch();
        // The start is moved back 200 seconds once the run exists.
        Level().gameTime_Start = Time::Now() - 200;
    }

    void PassInterstitialToTheMenu(std::string_view button)
    {
        PressWhenReady(button);
        Do("wait 2");
        // Two seconds after the press the menu must still be waiting behind the ad.
        EXPECT_EQ(State("scene"), "MainScene");
        WatchAd();
        Do("until scene SceneUIGame 5\nwait 0.5");
        EXPECT_EQ(DataBase::GetInterstitialCounter(), 1);
        EXPECT_EQ(State("timeScale"), 1);
    }
};

TEST_F(RunAds, ThePauseScreensInterstitialHoldsTheMenuBackUntilItIsClosed)
{
    LaunchWithAds();
    Do("back");
    PassInterstitialToTheMenu("Home");
}

TEST_F(RunAds, TheResultsInterstitialHoldsTheMenuBackUntilItIsClosed)
{
    LaunchWithAds();
    Crash();
    PassInterstitialToTheMenu("Upgrades");
}

TEST_F(RunAds, TheLuckyBlastStartsAPartyOnlyForAWholeVideo)
{
    LaunchWithAds();
    // The video is broken off first, so the counter's single reward at the end can only come from
    // the whole one.
    for (const bool watchesAll : {false, true}) {
        Spawns().ShowPartyModeOption();
        Do("wait 1");
        DoubleTap("LuckyBlastVideo");
        watchesAll ? WatchAd() : WatchAd(1);
        Do("wait 2");
        EXPECT_EQ(Spawns().isPartyModeActive, watchesAll);
    }
    EXPECT_EQ(DataBase::GetVideoRewardCounter(), 1);
}

TEST_F(RunAds, ALuckyBlastThatCannotBeHadIsSaidSoOnTheOfferAndTheRunGoesOn)
{
    LaunchWithAds();
    const std::string missing = InGameText("TE_Noconnection");
    const auto IsSaid = [this, &missing] {
        const auto texts = State("texts");
        // Exactly one, so a message shown twice fails too.
        return std::count(texts.begin(), texts.end(), missing) == 1;
    };
    FailAds(Service::AdShow);
    Spawns().ShowPartyModeOption();
    Do("wait 1\npress LuckyBlastVideo\nwait 1");
    EXPECT_EQ(State("view"), "GameView");
    EXPECT_EQ(State("timeScale"), 1);
    EXPECT_TRUE(IsSaid());
    EXPECT_FALSE(Spawns().isPartyModeActive);
    Do("wait 2.5");
    EXPECT_FALSE(IsSaid());
    // The next offer reads as ever.
    Spawns().ShowPartyModeOption();
    Do("wait 1");
    EXPECT_TRUE(CanPress("LuckyBlastVideo"));
    const auto texts = State("texts");
    EXPECT_EQ(std::count(texts.begin(), texts.end(), InGameText("TI_BU_BombsByVideo")), 1) << texts;
}

} // namespace
} // namespace hk
