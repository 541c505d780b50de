/*
 * Scenarios for the idle generator: how much a fill pays, how long it takes, and which offers its
 * window makes. The fixture starts at zero coins, so the stored balance is the sum of what the
 * generator has paid. Tests speed a fill up, finish it, or skip the clock and quit, then reopen
 * the window and look at the buttons and the balance.
 */
#include "engine/scene/node.h"
#include "game/data/items_by_time.h"
#include "game/meta/idle/idle_generator.h"
#include "game/screens/base_view.h"
#include "game/screens/ui_controller.h"
#include "scenarios/rewards.h"

namespace hk {
namespace {

class Generator : public MenuRewards {
protected:
    void SetUp() override
    {
        MenuRewards::SetUp();
        DataBase::SetMaxMapUnlocked(2);
        Do("set coins 0");
    }

    void OpenWindow() { OpenWindowBy("IdleSlot"); }

    /// Lets the clock run while the game is closed.
    void ComeBackAfter(int seconds)
    {
        // The game is left closed, so a test goes on with a step that brings it back, as
        // `OpenWindow` does.
        Do(fmt::format("wait 1.5\nskip {}", seconds));
        Quit();
    }

    static int SecondsLeft() { return ItemsByTime::getRamainingTimeForItem(ItemsByTime::kIdleGenerator); }
};

TEST(GeneratorYield, FollowsTheClaimsAndTheUpgrades)
{
    // Only the first row names `std::tuple`: the element type is deduced from it. Claims stop
    // counting at 3, so 90 claims give the same 3734 and 4552.
    for (const auto& [claims, atFirst, afterTen] :
         {std::tuple{0, 1215, 1481}, {1, 2115, 2578}, {2, 2282, 2781}, {3, 3734, 4552}, {90, 3734, 4552}}) {
        EXPECT_EQ(idleGenerator::FillAmount(claims, 0), atFirst);
        EXPECT_EQ(idleGenerator::FillAmount(claims, 10), afterTen);
    }
}

TEST_F(Generator, TheTutorialsFillIsFreeAndTheNextCanBeSpedUp)
{
    Do("set Tutorial_unlockIdleGenerator 0\nset Tutorial_CompleteIdleGenerator 0");
    OpenWindow();
    EXPECT_EQ(State("buttons").size(), 1);
    DoubleTap("FreeCoins");
    EXPECT_EQ(Stored("coins"), 1215);
    EXPECT_EQ(State("tutorial"), false);

    OpenWindow();
    Do("press SkipHour");
    WatchAd();
    EXPECT_FALSE(CanPress("FinishNow"));
    Do("press ClaimByVideo");
    WatchAd();
    // The tutorial's fill paid 1215 once in spite of the double tap. The next one is full after a
    // single skipped hour and pays 2115, the amount for one earlier claim.
    EXPECT_EQ(Stored("coins"), 1215 + 2115);
}

TEST_F(Generator, IsSpedUpOnceAndFillsAcrossARestart)
{
    Do("set idleClaimCounter 3\nset reduceTimeUse 0");
    OpenWindow();
    Do("press SkipHour");
    WatchAd(1);
    // `WatchAd(1)` earns nothing, so the four hours still stand. The plain `WatchAd()` below takes
    // off one hour, and the skip is then used up for this fill.
    EXPECT_NEAR(SecondsLeft(), 4 * 3600, 30);
    Do("press SkipHour");
    WatchAd();
    EXPECT_NEAR(SecondsLeft(), 3 * 3600, 30);
    EXPECT_FALSE(CanPress("SkipHour"));

    ComeBackAfter(2 * 3600);
    OpenWindow();
    // Three hours were left and two have passed, so the fill can still be bought. The third hour
    // completes it.
    EXPECT_TRUE(CanPress("FinishNow"));
    ComeBackAfter(3600);
    OpenWindow();
    for (const char* offer : {"ClaimByVideo", "DoubleCoins"}) {
        Do(fmt::format("press {}", offer));
        WatchAd(1);
    }
    EXPECT_EQ(Stored("coins"), 0);
    Do("press DoubleCoins");
    WatchAd();
    EXPECT_EQ(Stored("coins"), 2 * 3734);
    OpenWindow();
    EXPECT_TRUE(CanPress("SkipHour"));
}

TEST_F(Generator, FinishingEarlyChargesOnceAndEndsThatFillForGood)
{
    Do("set alienCoins 58");
    OpenWindow();
    Do("press FinishNow\nwait 1");
    EXPECT_EQ(Ui().GetCurrentView(), Ui().storeView.Get());
    EXPECT_EQ(Stored("alienCoins"), 58);

    Do("back\nset alienCoins 200");
    OpenWindow();
    DoubleTap("FinishNow");
    // The price is 59, so 58 was one short and led to the store. A second charge would have left
    // 82.
    EXPECT_EQ(Stored("alienCoins"), 141);
    EXPECT_EQ(Stored("coins"), 1336);

    Quit();
    Do("wait 1");
    EXPECT_NEAR(SecondsLeft(), 40 * 60, 5);
}

TEST_F(Generator, WithoutConsentItIsClaimedPlainlyAndAFocusChangeDoesNotRefillIt)
{
    SkipTutorials(/*consent=*/false);
    ComeBackAfter(20 * 60);
    OpenWindow();
    Do("press DoubleCoins\nwait 1\npress Accept");
    OpenWindow();
    DoubleTap("ClaimCoins");
    EXPECT_EQ(Stored("coins"), 1215);

    // The claim has to be over before the focus changes, or the button could still be there from
    // the old fill.
    Play().WaitUntil([] { return !DataBase::IsIdleClaim(); }, 2);
    Do("background\nforeground\npress IdleSlot\nwait 1");
    EXPECT_FALSE(CanPress("ClaimCoins"));
}

TEST_F(Generator, CountsOnAfterHavingBeenHidden)
{
    Do("wait 1");
    Node& slot = Node::FindOfType<idleGenerator>()->GetNode();
    slot.SetActive(false);
    // `SecondsLeft` is read before the skip, which leaves about three seconds for the slot to
    // count down itself once it is active again.
    Do(fmt::format("skip {}", SecondsLeft() - 3));
    slot.SetActive(true);
    Do("wait 3");
    OpenWindow();
    EXPECT_TRUE(CanPress("ClaimByVideo"));
}

} // namespace
} // namespace hk
