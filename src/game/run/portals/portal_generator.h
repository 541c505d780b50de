#pragma once

#include "engine/content/template.h"

#include <string>
#include <vector>

namespace hk {

class Bubble;

/// The gel between a portal's entry and exit: a staggered grid of bubbles, some of which hold an item.
///
/// A popped bubble stays popped from run to run. Each world's layout ships as a file, is copied into the profile once,
/// and lives there from then on: one code for each bubble, row by row from the top left, each followed by a comma.
/// 0 is no bubble, 1 a bubble, 2 one with a bomb and 3 one with a pig.
class PortalGenerator : public Component {
public:
    /// An item of the loaded layout, and the index of its bubble.
    struct Items {
        enum class ItemsTyoe { None = 0, Bomb = 2, Pig = 3 };

        ItemsTyoe itemTyoe = ItemsTyoe::None;
        int position = 0;
    };

    /// Row by row from the top left.
    std::vector<Ref<Bubble>> bubbles;

    /// Whether any gel is left near that point.
    bool CheckAroundBubbles(Vec2 posCharacter) const;
    /// Pops the bubbles within reach. True when enough have been touched to drain the hero's speed.
    bool CharacterTouchingBubbles(Vec2 posCharacter);

    /// Copies the shipped layouts that the profile lacks, and loads the run's first.
    Routine ReadTextFiles();
    Routine CreatePlayerPrefPortal(int numPortal);
    /// The shipped layout. Throws when there is none.
    static std::string ReadString(int level);
    void LoadPortal(int level, bool resetItems, bool loadFromText);
    /// With `updateItems`, only the items are written, into the layout as it is stored.
    void SavePortal(bool updateItems);
    /// Resets the items and makes a record for each that the layout `data` has.
    void UpdateInspector(int level, const std::string& data);
    /// Parks the items, and fills the grid or, for the second, empties it.
    void ResetItems();
    void ResetItemsToFalse();

    void GeneratePortal();
    void ClearPortal();
    void FillBubbleList();
    void ActivateAllBubbles();

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;

private:
    void ParkItems();
    void PlaceItem(Items::ItemsTyoe type, int index, Items& record);
    void ShowGlossAround(int index);

    Ref<Node> bubblesContainer;
    /// Its scale, plus the two offsets, is the grid's spacing.
    Template bubble;
    int xCells = 0;
    int yCells = 0;
    float xPosOffset = 0;
    float yPosOffset = 0;
    /// Bubble contacts for each drain of speed.
    float gelDensity = 3;
    std::vector<Ref<Node>> bombItem;
    std::vector<Ref<Node>> pigItem;

    int speedItemsCounter = 0;
    int coinsItemsCounter = 0;
    std::vector<Items> items;
    int portalNum = 1;
    /// Without a layout the grid is only a stand-in, and must not be stored.
    bool isLayoutLoaded = false;
    int destoyedBubbles = 0;
};

} // namespace hk
