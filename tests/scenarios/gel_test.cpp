/*
 * Checks how the gel's layouts are copied into the preferences, loaded, saved and worn away by
 * contact. A layout is a text of numbers, each followed by a comma, one for each bubble of the
 * grid. The tests put such a text into the preferences or the assets, pass it through LoadPortal
 * and SavePortal, and compare the result. Changes to the assets come before Start, which runs the
 * game and returns the level's generator.
 */
#include "game/run/level_manager.h"
#include "game/run/portals/bubble.h"
#include "game/run/portals/item_portal_base.h"
#include "game/run/portals/portal_generator.h"
#include "game/run/portals/world_portal.h"
#include "platform/platform.h"
#include "scenarios/scenario.h"

#include <fmt/format.h>

namespace hk {
namespace {

/// The gel of a run that has not been launched.
class Gel : public Scenario {
protected:
    /// Three bubbles by two, with one bomb and one pig to hand out.
    void UseSmallGrid()
    {
        const std::string portal = "templates/portals/world_portal.yaml";
        PatchAsset(portal, "xCells: \\d+\\s+yCells: \\d+", "xCells: 3\n        yCells: 2");
        // Keeps the first entry of the list, a word followed by 1, and drops the rest, so there is
        // one of each item.
        PatchAsset(portal, "Item: \\[(\\w+ 1),.*", "Item: [$1]");
    }

    PortalGenerator& Start()
    {
        options.scene = "MainScene";
        SkipTutorials();
        Do("wait 0.3");
        return *Level().worldPortal->portalController;
    }
};

TEST_F(Gel, EveryShippedLayoutIsCopiedAndSurvivesALoadAndASave)
{
    PortalGenerator& gel = Start();
    for (const int layout : {1, 2, 3, 4, 5, 100}) {
        const std::string key = fmt::format("Portal_{}", layout);
        const std::string shipped = PortalGenerator::ReadString(layout);
        EXPECT_EQ(Stored(key), shipped);
        gel.LoadPortal(layout, true, false);
        gel.SavePortal(false);
        // The shipped text ends with a line break, which the first copy keeps and SavePortal does
        // not write.
        EXPECT_EQ(Prefs().GetString(key) + "\n", shipped) << key << " does not fit the grid or its items";
    }
}

TEST_F(Gel, AnOddLayoutUsesWhatFits)
{
    UseSmallGrid();
    PortalGenerator& gel = Start();
    // The grid has six places. Missing or unreadable entries become 1, as in the second and third
    // cases. In the fourth, the second 2 and the second 3 find no item left and become 1, and the
    // entries after the sixth are dropped.
    const std::pair<const char*, const char*> cases[] = {
        {"1,0,1,2,1,3,", "1,0,1,2,1,3,"},
        {"0,0,0", "0,0,1,1,1,1,"},
        {"1,0 ,x,2,", "1,1,1,2,1,1,"},
        {"2,2,3,3,0,1,0,2,3,", "2,1,3,1,0,1,"},
    };
    for (const auto& [stored, saved] : cases) {
        Prefs().SetString("Portal_1", stored);
        gel.LoadPortal(1, true, false);
        gel.SavePortal(false);
        EXPECT_EQ(Stored("Portal_1"), saved) << "from " << stored;
    }
}

TEST_F(Gel, NothingIsSavedOverALayoutThatWasNeverLoaded)
{
    PortalGenerator& gel = Start();
    Prefs().DeleteKey("Portal_2");
    gel.LoadPortal(2, true, false);
    // With no stored layout to load, saving must leave the key absent, so that the next start can
    // copy the shipped layout again.
    gel.SavePortal(false);
    EXPECT_TRUE(Stored("Portal_2").is_null());

    Quit();
    Start();
    EXPECT_EQ(Stored("Portal_2"), PortalGenerator::ReadString(2));
}

TEST_F(Gel, EveryThirdContactDrainsAndAnItemHoldsItsBubbleUntilItIsTaken)
{
    UseSmallGrid();
    WriteAsset("Portals/Portal_1.txt", "1,0,0,0,0,3,");
    PortalGenerator& gel = Start();
    Node& plain = gel.bubbles[0]->GetNode();
    Node& withPig = gel.bubbles[5]->GetNode();
    // The run is not launched, so the node above the bubbles is switched on by hand.
    plain.Parent()->Parent()->SetActive(true);

    // The calls return false, false, true: the third contact is the one that drains. The plain
    // bubble goes at its first touch, while the one with the pig is still there after two.
    EXPECT_FALSE(gel.CharacterTouchingBubbles(plain.Position()));
    EXPECT_FALSE(plain.IsActive());
    EXPECT_FALSE(gel.CharacterTouchingBubbles(withPig.Position()));
    EXPECT_TRUE(gel.CharacterTouchingBubbles(withPig.Position()));
    EXPECT_TRUE(gel.CheckAroundBubbles(withPig.Position()));

    // Taking the item releases the bubble, so nothing is left at that place and its 3 is saved as
    // 0.
    withPig.FindInChildren<ItemPortalBase>()->DesactivateBubbleParent();
    EXPECT_FALSE(gel.CheckAroundBubbles(withPig.Position()));
    gel.SavePortal(false);
    EXPECT_EQ(Stored("Portal_1"), "0,0,0,0,0,0,");
}

} // namespace
} // namespace hk
