/*
 * Buys and equips skins, parachutes and aircraft in the three shops of the menu, then compares the
 * stored names with what the rigs and the screen show. The skin and parachute shops show three
 * cards a page, named by their place, so the same card stands for another item once the page
 * turns. DoubleTap aims both taps at the point found before the first, so the second lands on
 * whatever has taken that place.
 */
#include "engine/animation/rig.h"
#include "game/meta/wardrobe/cosmetics.h"
#include "game/player/aircraft.h"
#include "game/player/player_controller.h"
#include "game/run/game.h"
#include "game/run/level_manager.h"
#include "scenarios/boxes.h"
#include "scenarios/menu_scenario.h"
#include "scenarios/with_ads.h"

namespace hk {
namespace {

using Wardrobe = WithAds<MenuScenario>;

TEST_F(Wardrobe, EachKindIsPaidOnceAndWornInTheRun)
{
    // The sum covers each item once. A double tap that charged twice would leave too little for
    // the later ones.
    Do(fmt::format("set alienCoins {}", 499 + 1499 + 1799));
    Use("Skins");
    DoubleTap("BuyMiddle");
    Use("Close");
    EXPECT_EQ(Node::Find("Dovrik")->Get<Rig>().SkinName(), "Dolce");
    Use("Parachutes");
    Use("Page3");
    DoubleTap("BuyRight");
    Use("Close");
    Use("Platforms");
    DoubleTap("BuyHelicopter");
    Use("Close");

    EXPECT_EQ(Stored("alienCoins"), 0);
    // Each list keeps its stock item, and the new name is added once in spite of the double tap.
    EXPECT_EQ(Stored("UnlockSkin"), "Standard,Dolce,");
    EXPECT_EQ(Stored("UnlockParachute"), "Amarillo,Pug,");
    EXPECT_EQ(Stored("UnlockPlatform"), "LightAircraft,Helicopter,");
    EXPECT_EQ(Stored("OverallProgress"), 3);

    Do("press Play\nuntil view LaunchView 5\nwait 0.2");
    EXPECT_EQ(Hero().skeletonAnimation->SkinName(), "Dolce");
    EXPECT_EQ(Hero().parachuteSkeletonAnimation->SkinName(), "Pug");
    EXPECT_EQ(Level().aircraft->GetNode().name, "Helicopter");

    // Each of the others has a look of its own too, rather than the first one's.
    for (const auto& [stock, rig] : {std::pair{&Cosmetics::Skins(), Hero().skeletonAnimation},
                                     {&Cosmetics::Parachutes(), Hero().parachuteSkeletonAnimation}}) {
        for (const std::string_view item : stock->names) {
            rig->SetSkin(item);
            EXPECT_EQ(rig->SkinName(), item);
        }
    }
}

TEST_F(Wardrobe, BuyingOnTheCardThatShowedTheEquippedItemEquipsTheNewOne)
{
    Do("set alienCoins 5000");
    Use("Skins");
    Use("NextPage");
    // Pollo is on the same Left card that showed Standard as equipped on the first page, so the
    // card must follow its new item.
    Use("BuyLeft");
    EXPECT_EQ(Stored("Char_Skin"), "Pollo");

    Use("PreviousPage");
    EXPECT_FALSE(Shows("Equipped"));
    Use("EquipLeft");
    EXPECT_EQ(Stored("Char_Skin"), "Standard");

    Use("Page3");
    // Seven skins at three a page leave one on the third, so the other two cards must not sell
    // anything.
    EXPECT_FALSE(CanPress("NextPage") || CanPress("BuyMiddle") || CanPress("BuyRight"));
    Use("Close");
    Use("Skins");
    // Opening the shop again starts from the first page, not from the third, where it was closed.
    EXPECT_TRUE(Shows("Equipped") && CanPress("BuyRight"));
    EXPECT_FALSE(CanPress("PreviousPage"));
}

TEST_F(Wardrobe, OnlyOneUnlockedAircraftIsEverChosen)
{
    Do("set UnlockPlatform \"LightAircraft,HotAirBalloon,\"");
    Use("Platforms");
    EXPECT_FALSE(CanPress("EquipHelicopter"));
    Use("EquipBalloon");
    // A second press on the chosen aircraft must not undo the choice.
    Use("EquipBalloon");
    EXPECT_EQ(Stored("Char_Platform"), "HotAirBalloon");
    EXPECT_TRUE(IsShown("EquipBalloon/Cover"));
    EXPECT_FALSE(IsShown("EquipPlane/Cover"));
}

TEST_F(Wardrobe, TooFewAlienCoinsLeadToTheStoreAndSpendNothing)
{
    Do("set alienCoins 298");
    for (const auto& [shop, buy] : {std::pair{"Skins", "BuyRight"},
                                    {"Parachutes", "BuyRight"},
                                    {"Platforms", "BuyBalloon"},
                                    {"Skins", "BuyMiddle"}}) {
        Use(shop);
        DoubleTap(buy);
        Do("wait 1");
        EXPECT_EQ(State("view"), "StoreCompleteView") << shop;
        Use("Close");
        // A single Close has to lead back to the menu, so the second tap must not have opened
        // anything more.
        EXPECT_EQ(State("view"), "DefaultView") << shop;
    }
    EXPECT_EQ(Stored("alienCoins"), 298);
}

TEST_F(Wardrobe, APageShowsOnlyTheItemsThatItHolds)
{
    const auto has = [](std::string_view path, std::string_view part) { return path.find(part) != path.npos; };
    // Skins: Uni alone on the last page. Parachutes: a full last page.
    for (const auto& [shop, window, filled] :
         {std::tuple{"Skins", "SkinShop/Window", 1}, std::tuple{"Parachutes", "ParachuteShop/Window", 3}}) {
        Use(shop);
        Use("Page3");
        constexpr std::array<std::string_view, 3> kCards{"/Left", "/Middle", "/Right"};
        for (const Drawable* drawn : DrawOrder::Collect().interface) {
            // Besides the cards, the window holds only its frame and the ways to turn the page.
            const std::string path = drawn->GetNode().Path();
            if (!has(path, std::string(window) + "/") ||
                std::ranges::any_of(std::array{"/Ribbon", "/Close", "Page"},
                                    [&](auto part) { return has(path, part); })) {
                continue;
            }
            const auto card = std::ranges::find_if(kCards, [&](std::string_view each) { return has(path, each); });
            // A drawable under none of the cards gives 3, which is not below 1 or 3, so it fails
            // just as a card that should be empty does.
            EXPECT_LT(card - kCards.begin(), filled) << shop << ": " << path;
        }
        // What the page holds stands in the middle of its frame, however few it is.
        const Node& frame =
            *Node::Find(std::string_view(window).substr(0, std::string_view(window).find('/')))->FindChild("Window");
        // Starts inside out, so that the first face replaces both corners.
        Rect shown{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
        for (int card = 0; card < filled; ++card) {
            const Rect face = BoxOf(*Node::Find(kCards[card].substr(1))->FindChild("Face"));
            shown = {glm::min(shown.min, face.min), glm::max(shown.max, face.max)};
        }
        EXPECT_NEAR(shown.Center().x, BoxOf(frame).Center().x, BoxOf(frame).Size().x / 100) << shop;
        Use("Close");
    }
}

TEST_F(Wardrobe, APageTurnedInMidFlipLeavesTheCardsWhole)
{
    Use("Skins");
    // Each press comes 0.12 s after the last, while the cards are still turning. A flip that took
    // their half-turned state as the one to return to would leave them scaled or shifted, so the
    // checks below are exact.
    Do("press Page2\nwait 0.12\npress Page1\nwait 0.12\npress Page2\nwait 1");
    for (const char* card : {"Left", "Middle", "Right"}) {
        const Node& face = *Node::Find(card)->FindChild("Face");
        EXPECT_EQ(face.LocalScale(), Vec3(1)) << card;
        EXPECT_EQ(face.LocalPosition(), Vec3(0)) << card;
    }
}

} // namespace
} // namespace hk
