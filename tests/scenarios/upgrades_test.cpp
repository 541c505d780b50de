/*
 * Plays the upgrade cards of the menu and checks what a payment charges, stores, unlocks and
 * shows. A test sets stored numbers with Do, presses widgets by name, then reads the result with
 * Stored or from the screen with Shows, IsShown and CanPress. A level's price is paid in steps, so
 * an item has both a level and a number of steps paid towards the next one.
 */
#include "engine/ui/text.h"
#include "game/meta/header_behaviour.h"
#include "game/meta/menu.h"
#include "game/meta/upgrades/updates_behaviour.h"
#include "scenarios/menu_scenario.h"

namespace hk {
namespace {

class Upgrades : public MenuScenario {
protected:
    // Eight prices give a top level of 7 because the last number, 50, is never charged: paying to
    // the top takes only the first seven.
    void SetUp() override
    {
        // Bounce gets a short row of known prices: its top level is 7.
        PatchAsset("CSV/DVH_DataEconomy.csv", "bounce,.*", "bounce,300,700,900,1200,1500,4995,1003,50");
        MenuScenario::SetUp();
    }

    static UpdatesBehaviour& Card() { return *Node::FindOfType<UpdatesBehaviour>(); }
};

struct Purchase {
    // The first three are set before the press, with the discount in percent, and the last two are
    // expected after it. The charge is also the exact number of coins given, so none may be left.
    int level, stepsPaid, discount, charged, levelAfter, stepsAfter;
};

TEST_F(Upgrades, AChoiceGlowsBehindTheLabelsOfTheButtonAndTheWardrobeToo)
{
    Do("set UnlockStats \"bounce,speed,\"\nset UnlockSkin \"Standard,Dolce,\"");
    // Where each effect and the words of the widget that it is on are drawn, from the back.
    const auto drawnAt = [](std::string_view widget) {
        // The first place is that of the frontmost effect and the second that of the rearmost
        // words, so one comparison covers every pair. A place of -1 means that none was found.
        std::pair<std::ptrdiff_t, std::ptrdiff_t> places{-1, -1};
        const std::vector<Drawable*> drawn = DrawOrder::Collect().interface;
        for (std::ptrdiff_t index = 0; index < std::ssize(drawn); ++index) {
            const std::string path = drawn[index]->GetNode().Path();
            if (path.find(widget) == std::string::npos) {
                continue;
            }
            if (path.find("UI_Button_") != std::string::npos) {
                places.first = std::max(places.first, index);
            } else if (dynamic_cast<const Text*>(drawn[index]) != nullptr && places.second < 0) {
                places.second = index;
            }
        }
        return places;
    };
    PressWhenReady("speed", 3);
    Do("wait 0.1");
    const auto [glow, caption] = drawnAt("/speed/");
    // Without this a missing effect, at -1, would pass as being behind the caption.
    ASSERT_GE(glow, 0);
    EXPECT_LT(glow, caption);

    Use("Skins");
    PressWhenReady("EquipMiddle", 3);
    Do("wait 0.1");
    const auto [spark, label] = drawnAt("/EquipMiddle/");
    ASSERT_GE(spark, 0);
    EXPECT_LT(spark, label);
}

TEST_F(Upgrades, AStepCostsItsShareOfTheLevelAndTheLastOneRaisesIt)
{
    // Level 1 costs 700 in two steps: 700 / 2 = 350, and 20% off leaves 280. At level 5, 4995 / 5
    // = 999, whose discount of 199.8 counts as 199, so 800 is due. At level 6, 1003 / 5 is cut to
    // 200.
    constexpr Purchase kPurchases[] = {
        {0, 0, 0, 300, 1, 0}, {1, 0, 0, 350, 1, 1}, {1, 1, 20, 280, 2, 0}, {5, 2, 20, 800, 5, 3}, {6, 4, 0, 200, 7, 0},
    };
    for (const Purchase& purchase : kPurchases) {
        SCOPED_TRACE(purchase.charged);
        Do(fmt::format(
            "set bounceNumUpgrade {}\nset bounceLevelStatus {}\nset Discount_bounce {}\nset coins {}\nwait 0.1",
            purchase.level, purchase.stepsPaid, purchase.discount, purchase.charged));
        // All of it is stored by the frame of the press.
        Do("press Upgrade");
        Quit();
        EXPECT_EQ(Stored("coins"), 0);
        EXPECT_EQ(Stored("bounceNumUpgrade"), purchase.levelAfter);
        EXPECT_EQ(Stored("bounceLevelStatus"), purchase.stepsAfter);
        // A discount is used up by one step, even when the level has more steps to pay.
        EXPECT_EQ(Stored("Discount_bounce"), 0);
    }
    // Only the first, third and last purchases complete a level, so this counts levels gained and
    // not steps paid.
    EXPECT_EQ(Stored("UpgradesOwner"), 3);
    EXPECT_EQ(Stored("UnlockStats"), "bounce,speed,");
}

TEST_F(Upgrades, PayingFasterThanTheBarMovesGivesNothingAwayAndStopsAtTheTop)
{
    Do("set coins 100000\nwait 0.1");
    for (int press = 0; press < 60; ++press) {
        // Calling the card directly bypasses the button, so the calls that come after the top is
        // reached must take no coins by the card's own rule.
        Card().PaytoUpgrade();
        Do("wait 0.05");
    }
    Do("wait 1");
    EXPECT_EQ(Stored("bounceNumUpgrade"), 7);
    EXPECT_EQ(Stored("coins"), 100000 - (300 + 700 + 900 + 1200 + 1500 + 4995 + 1000));
    EXPECT_TRUE(Shows("Max."));
    EXPECT_FALSE(CanPress("Upgrade"));
}

TEST_F(Upgrades, ChoosingAnotherWhileTheBarMovesCreditsOnlyTheOnePaidFor)
{
    // Speed is pressed before any time passes, so the bar is still moving for bounce when the card
    // changes.
    Do("set coins 400\nwait 0.1\npress Upgrade\npress speed\nwait 1");
    EXPECT_EQ(DataBase::GetNumUpgrade("bounce"), 1);
    EXPECT_EQ(DataBase::GetNumUpgrade("speed"), 0);
    EXPECT_TRUE(Shows("0 / 1"));
}

TEST_F(Upgrades, ALevelBeyondTheCatalogueShowsAsTheTop)
{
    Do("set coins 9999\nset bounceNumUpgrade 500\nset bombNumUpgrade 500\nwait 0.1");
    EXPECT_TRUE(Shows("Max."));
    EXPECT_FALSE(CanPress("Upgrade"));
}

TEST_F(Upgrades, EachStatsFirstLevelUnlocksTheNext)
{
    Do("set coins 5000");
    const std::vector<std::string> chain{"bounce", "speed", "gauge", "coins", "shield", "luck"};
    for (std::size_t link = 0; link < chain.size(); ++link) {
        // The last stat has no next one, and the check for that comes first so that chain[6] is
        // never read.
        EXPECT_TRUE(link + 1 == chain.size() || !CanPress(chain[link + 1])) << chain[link];
        Use(chain[link]);
        Use("Upgrade");
        EXPECT_EQ(DataBase::GetNumUpgrade(chain[link]), 1) << chain[link];
    }
}

TEST_F(Upgrades, ASpecialCanBeChosenAgainAfterADoubleTapAndALockedOneNever)
{
    Do("set coins 5000");
    for (const char* name :
         {"SpecialsTab", "SpecialsTab", "bomb", "Upgrade", "bomb", "money", "bomb", "wingsuit", "Upgrade"}) {
        Use(name);
    }
    // Wingsuit is locked, so bomb stays chosen and takes the second payment too. The first payment
    // completed a level of one step, and the second is one step into the next.
    EXPECT_EQ(Stored("bombLevelStatus"), 1);
    EXPECT_TRUE(IsShown("bomb/Ring"));
    Use("PlayerTab");
    EXPECT_TRUE(Shows("Bounce higher"));
}

TEST_F(Upgrades, CoinsFromAWindowMakeTheCardPayable)
{
    Do("set coins 299\nwait 0.1");
    EXPECT_FALSE(CanPress("Upgrade"));
    // This coin makes up bounce's 300. No wait follows, so the top bar's update must itself
    // refresh the card.
    DataBase::AddCoins(1);
    TopBar().UpdateCoinData();
    EXPECT_TRUE(CanPress("Upgrade"));
}

TEST_F(Upgrades, ASpecialsBadgeShowsExactlyWhenTheCardWouldTakeTheCoins)
{
    struct Case {
        int level, discount, coins;
        bool isAffordable;
    };
    // The second level costs 600 in two steps, and the third is the top.
    PatchAsset("CSV/DVH_DataEconomy.csv", "money,.*", "money,100,600,900");
    // A step of the second level costs 600 / 2 = 300, or 240 with 20% off, so 299 and 239 are one
    // coin short. At level 2 no number of coins is enough.
    for (const Case& each : {Case{1, 0, 299, false}, Case{1, 0, 300, true}, Case{1, 20, 240, true},
                             Case{1, 20, 239, false}, Case{2, 0, 900000, false}}) {
        SCOPED_TRACE(each.coins);
        Do(fmt::format("set moneyNumUpgrade {}\nset Discount_money {}\nset coins {}", each.level, each.discount,
                       each.coins));
        Use("SpecialsTab");
        EXPECT_EQ(IsShown("money/Affordable"), each.isAffordable);
        Use("money");
        EXPECT_EQ(CanPress("Upgrade"), each.isAffordable);
        Quit();
    }
}

TEST_F(Upgrades, NothingIsAffordableAtTheTopWhateverTheCoins)
{
    Do("set coins 900000");
    Do("set UnlockStats \"bounce,speed,gauge,coins,shield,luck,\"");
    Do("set UnlockSpecial \"bomb,money,rainbow,wingsuit,spider,jetPack,spaceship,airplane,\"");
    for (const char* id : {"bounce", "speed", "gauge", "coins", "shield", "luck", "bomb", "money", "rainbow",
                           "wingsuit", "spider", "jetPack", "spaceship", "airplane"}) {
        Do(fmt::format("set {}NumUpgrade 500", id));
    }
    Do("wait 0.1");
    // The count is what the reminder of affordable upgrades goes by.
    EXPECT_EQ(Stored("upgradesAvailable"), 0);
    EXPECT_FALSE(IsShown("SpecialsTab/Badge"));
    EXPECT_FALSE(IsShown("Affordable")) << "on a stat";
    Use("SpecialsTab");
    EXPECT_FALSE(IsShown("Affordable")) << "on a special";
}

TEST_F(Upgrades, EveryAffordableUpgradeCountsWhateverComesAfterIt)
{
    // Bounce comes first on its tab and can be bought; speed, after it, is at its top.
    Do("set coins 5000\nset UnlockStats \"bounce,speed,\"\nset speedNumUpgrade 500\nwait 0.1");
    Use("SpecialsTab");
    // A flag overwritten by each stat in turn would end up false here, because speed has nothing
    // left to sell.
    EXPECT_TRUE(IsShown("PlayerTab/Badge"));
}

} // namespace
} // namespace hk
