/*
 * Checks the gifts of the menu and of a run: how they are paid for or unlocked, what their cards
 * give, and what happens when no video can be had. Haul notes the profile's belongings before a
 * gift is opened and counts afterwards how many cards paid. The Gifts tests start from the gift
 * window, while the RunGift tests crash with a caught creature and go on to the results. Other
 * tests look at the discounts, the card tables and the coin amounts directly.
 */
#include "engine/animation/rig.h"
#include "game/data/items_by_time.h"
#include "game/meta/gifts/discount_pick.h"
#include "game/meta/gifts/gift_tables.h"
#include "game/meta/gifts/reward_card_behaviour.h"
#include "game/screens/dunekind_view.h"
#include "game/screens/game_over_view.h"
#include "game/services/ads/ad_manager.h"
#include "scenarios/rewards.h"
#include "scenarios/run_screens.h"

#include <set>

namespace hk {
namespace {

using Kind = DataBase::dunekindGift;

// Repeated presses and a back in the middle stand for an impatient player; they must neither leave
// the window nor spoil the opening. The last wait lets the cards finish.
constexpr std::string_view kTapOpen = R"(wait 1
press TapDunekind
press TapDunekind
back
press TapDunekind
press TapDunekind
tap
back
wait 6)";

/// How many cards have paid since it was made, but for those with coins, which count as one between them.
class Haul {
public:
    // Gains are turned into cards: ten alien coins make one, so 401 growing to 411 moves the
    // tenths from 40 to 41. Each booster and each newly discounted upgrade is one more.
    int Cards() const { return Count() - before + (DataBase::GetCoins() > coinsBefore ? 1 : 0); }

private:
    static int Count()
    {
        using enum DataBase::booster;
        int count = DataBase::GetAlienCoins() / 10;
        for (const DataBase::booster type : {cameraBoost, raquetBoost, smashBoost}) {
            count += DataBase::GetBoost(type);
        }
        for (const char* id : {"bounce", "bomb", "money", "rainbow", "wingsuit"}) {
            count += DataBase::getDiscount(id) > 0 ? 1 : 0;
        }
        return count;
    }

    // Both values are taken when the object is made, so a Haul has to be created before the gift
    // is opened.
    int before = Count();
    int coinsBefore = DataBase::GetCoins();
};

class Gifts : public MenuRewards {
protected:
    void OpenWindow() { OpenWindowBy("Gift"); }

    /// `look` is the creature's as the gift window sold it.
    void OpenTheCreature(std::string_view look = "Plain")
    {
        ASSERT_EQ(State("view"), "DunekindView");
        EXPECT_EQ(Ui().giftSuricata->GetNode().FindInChildren<Rig>()->SkinName(), look);
        const Haul haul;
        Do(kTapOpen);
        const int cards = haul.Cards();
        // Fewer than kGiftCardCount is allowed, because several coin cards count as one and a card
        // may be blank.
        EXPECT_TRUE(cards >= 1 && cards <= kGiftCardCount) << cards;
        Do("press LeaveGift\nwait 1");
        // Counted again after leaving, since the way out must not pay the cards a second time.
        EXPECT_EQ(haul.Cards(), cards);
        EXPECT_EQ(State("view"), "DefaultView");
    }
};

TEST_F(Gifts, TheVideoGiftComesOnceAndThenCoolsDown)
{
    OpenWindow();
    Do("press WatchGiftVideo");
    WatchAd();
    OpenTheCreature();

    // The cooldown has to survive the restart; just under six hours are left of it.
    Quit();
    OpenWindow();
    EXPECT_FALSE(CanPress("WatchGiftVideo"));
    EXPECT_TRUE(Shows("05 : 59 : "));
    // Stops 5 seconds short of the end, so that the button is seen locked first and then becomes
    // ready while the window stays open.
    Do(fmt::format("back\nskip {}", ItemsByTime::getRamainingTimeForItem(ItemsByTime::kGiftVideo) - 5));
    OpenWindow();
    EXPECT_FALSE(CanPress("WatchGiftVideo"));
    Do("wait 3");
    EXPECT_TRUE(CanPress("WatchGiftVideo"));
}

TEST_F(Gifts, AVideoClosedEarlyGivesNothing)
{
    OpenWindow();
    Do("press WatchGiftVideo");
    WatchAd(1);
    EXPECT_EQ(State("view"), "GiftView");
}

TEST_F(Gifts, OfflineNoCooldownStarts)
{
    OpenWindow();
    Do("offline\npress WatchGiftVideo\nwait 1");
    EXPECT_EQ(State("view"), "NotificationsView");
    // The failed attempt must not register the gift, or the player would wait for a video never
    // seen.
    EXPECT_FALSE(ItemsByTime::IsRegistered(ItemsByTime::kGiftVideo));
}

TEST_F(Gifts, TheGoldenGiftChargesOnceAndCanBeBoughtAgain)
{
    for (int gift = 0; gift < 2; ++gift) {
        // Set anew in each round, because the cards may themselves pay alien coins.
        Do("set alienCoins 700");
        OpenWindow();
        // The gift costs 299, so 700 becomes 401; if the second tap were charged too, 102 would be
        // left.
        DoubleTap("BuyGoldenGift");
        EXPECT_EQ(Stored("alienCoins"), 401);
        OpenTheCreature("Golden");
        EXPECT_TRUE(Shows(Stored("alienCoins").dump()));
    }
    // The next gift is what it was sold as again.
    OpenWindow();
    Do("press WatchGiftVideo");
    WatchAd();
    OpenTheCreature("Plain");
}

TEST_F(Gifts, WithTooFewAlienCoinsTheStoreOpens)
{
    // One less than the price of 299.
    Do("set alienCoins 298");
    OpenWindow();
    Do("press BuyGoldenGift\nwait 1");
    EXPECT_EQ(Ui().GetCurrentView(), Ui().storeView.Get());
    EXPECT_EQ(Stored("alienCoins"), 298);
}

TEST_F(Gifts, TheTutorialGivesOneAway)
{
    Do("set Tutorial_GiftDunekind 0\nset Tutorial_FreeDunekind 0");
    for (int session = 0; session < 3; ++session) {
        DataBase::IncreaseUserSessions();
    }
    OpenWindow();
    // While the tutorial runs, the free gift is the way forward: buying and closing are blocked,
    // and the back press below must not close the window either.
    EXPECT_FALSE(CanPress("BuyGoldenGift"));
    EXPECT_FALSE(CanPress("Close"));
    Do("back\npress FreeGift");
    OpenTheCreature();
    EXPECT_EQ(State("tutorial"), false);

    OpenWindow();
    EXPECT_FALSE(CanPress("FreeGift"));
    EXPECT_TRUE(CanPress("WatchGiftVideo"));
}

TEST_F(Gifts, ADiscountGoesToAnUpgradeWithoutOneWhileThereIsAny)
{
    Do("set UnlockSpecial \"bomb,\"\nset UnlockStats \"bounce,\"\nset bombNumUpgrade 9\nset bounceNumUpgrade 25\nwait "
       "0.1");
    DataBase::addDiscount("bounce", 20);
    // A set folds equal picks together, so comparing it after forty picks shows that nothing else
    // came up.
    std::set<std::pair<std::string, int>> picks;
    const auto pickMany = [&picks] {
        for (int pick = 0; pick < 40; ++pick) {
            const UpgradeDiscount discount = PickDiscount();
            picks.emplace(discount.id, discount.percent);
        }
    };
    pickMany();
    EXPECT_EQ(picks, (decltype(picks){{"bomb", 25}}));
    // Now both upgrades have a discount, and the picks go on with a percentage of 0. The set is
    // not emptied in between, so the bomb's entry may still come from the first round.
    DataBase::addDiscount("bomb", 25);
    pickMany();
    EXPECT_EQ(picks, (decltype(picks){{"bomb", 25}, {"bounce", 0}}));
}

TEST_F(Gifts, OnlyTheVideoGiftsFourthCardCanComeUpBlank)
{
    Do("wait 0.1");
    // Asks the table for the value at the very top of the range, 1. Positions count from 0, so 3
    // is the fourth card, and -1 stands for a blank one.
    const auto highest = [](bool isVideo, int position) { return GetRandomValue(GiftTable(isVideo, position), 1); };
    const int last = static_cast<int>(Kind::HardCurrency);
    EXPECT_EQ(highest(true, 0), last);
    EXPECT_EQ(highest(false, 2), last);
    EXPECT_EQ(highest(false, 3), last);
    EXPECT_EQ(highest(true, 3), -1);
}

TEST(GiftCoins, GrowWithTheUpgradesBought)
{
    // The first entry spells out std::tuple because the type of the list is deduced from it; bare
    // braces have no type.
    for (const auto& [kind, atFirst, afterTen] : {std::tuple{Kind::SoftCurrencyLow, 294, 354},
                                                  {Kind::SoftCurrencyMid, 733, 885},
                                                  {Kind::SoftCurremcyHigh, 1173, 1415}}) {
        EXPECT_EQ(RewardCardBehaviour::SoftCurrencyAmount(kind, 0), atFirst);
        EXPECT_EQ(RewardCardBehaviour::SoftCurrencyAmount(kind, 10), afterTen);
    }
}

TEST_F(Gifts, EveryVideoThatCannotBeHadIsSaidSo)
{
    Do("wait 1.5");
    // The failure is set before InitAds, so that the ads meet it when they are loaded.
    FailAds(Service::AdLoad);
    Game().InitAds();
    using enum AdManager::videoPlacement;
    for (const auto placement : {loadingGame, lifes, reduceTime, doubleReward, claimIdleGenerator, dailyReward}) {
        Game()._adManager->ShowVideoAd(placement, nullptr);
        Do("wait 1");
        EXPECT_EQ(State("view"), "NotificationsView") << EnumName(placement);
        Do("press Accept\nwait 1");
        EXPECT_EQ(State("view"), "DefaultView");
    }
    // The gift's window goes, so that the dialog leads back to the home screen.
    Do("press Gift\nwait 1\npress WatchGiftVideo\nwait 1");
    EXPECT_EQ(State("view"), "NotificationsView");
    Do("press Accept\nwait 1");
    EXPECT_EQ(State("view"), "DefaultView");
}

class RunGift : public WithAds<RunScreens> {
protected:
    void CatchOneAndCrash(std::optional<Service> outage = std::nullopt)
    {
        Launch();
        // The outage has to be in place before InitAds, or a video could be loaded before it
        // begins.
        if (outage) {
            FailAds(*outage);
        }
        Game().InitAds();
        // Sets the count directly, so no creature has to be met and caught during the run.
        Level().dunekindsHitCounter = 1;
        Crash();
        Do("until view DunekindView 10\nwait 1");
    }
};

TEST_F(RunGift, IsLockedUntilItsVideoHasBeenWatched)
{
    CatchOneAndCrash();
    Do("press UnlockGift");
    // A video closed early must leave the gift locked, and a second attempt must still be
    // possible.
    WatchAd(1);
    EXPECT_FALSE(CanPress("TapDunekind"));

    Do("press UnlockGift");
    WatchAd();
    const Haul haul;
    Do(kTapOpen);
    EXPECT_GE(haul.Cards(), 1);
    Do("press LeaveGift\nwait 8");
    EXPECT_EQ(State("view"), "GameOverView");
    // The gift has been opened, so the results must not offer it again.
    EXPECT_FALSE(CanPress("Gift"));
}

TEST_F(RunGift, AVideoThatCannotBeHadIsSaidSoAndLeavesTheWayOut)
{
    for (const Service outage : {Service::AdLoad, Service::AdShow}) {
        SCOPED_TRACE(static_cast<int>(outage));
        // Starts each round afresh, so that the second outage does not meet the state left by the
        // first.
        Quit();
        CatchOneAndCrash(outage);
        Do("press UnlockGift\nwait 1");
        EXPECT_EQ(State("view"), "NotificationsView");
        Do("press Accept\nwait 1");
        EXPECT_EQ(State("view"), "DunekindView");
        EXPECT_FALSE(CanPress("TapDunekind"));
        Do("press SkipGift\nuntil view GameOverView 2");
        // The results' own offer of the gift is answered the same way.
        PressWhenReady("Gift");
        Do("wait 1");
        EXPECT_EQ(State("view"), "NotificationsView");
    }
}

TEST_F(RunGift, IsOfferedAgainOnTheResultsWhenSkipped)
{
    CatchOneAndCrash();
    Do("press SkipGift");
    PressWhenReady("Gift");
    // Closing the video early does not use up the offer, which can be pressed again.
    WatchAd(1);
    EXPECT_EQ(State("view"), "GameOverView");
    PressWhenReady("Gift");
    WatchAd();
    const Haul haul;
    Do(kTapOpen);
    EXPECT_GE(haul.Cards(), 1);
    Do("back\nwait 1");
    EXPECT_EQ(State("view"), "GameOverView");
    EXPECT_FALSE(CanPress("Gift"));
}

TEST_F(RunGift, TheFirstIsTaughtAndNeedsNoVideo)
{
    // Makes this lesson due again; no video is watched here, and the gift must open all the same.
    Forget(Tutorials::Notif_Dunekind_Collected);
    Do("set GamesSessionsFullyCompleted 20");
    Launch();
    Level().dunekindsHitCounter = 1;
    Crash();
    Do("until view GameOverView 20\nuntil tutorial true 20");
    PressWhenReady("Gift");
    Do(kTapOpen);
    Do("press LeaveGift\nwait 3");
    EXPECT_EQ(State("view"), "GameOverView");
    EXPECT_EQ(State("tutorial"), false);
}

TEST_F(RunGift, StaysLockedWithoutConsent)
{
    // Called before the launch, so that the run is played without consent. The gift then stays
    // locked with the same notice as in an outage, and SkipGift still leads to the results.
    SkipTutorials(/*consent=*/false);
    CatchOneAndCrash();
    Do("press UnlockGift\nwait 1");
    EXPECT_EQ(State("view"), "NotificationsView");
    Do("press Accept\nwait 1\npress SkipGift\nuntil view GameOverView 1");
}

} // namespace
} // namespace hk
