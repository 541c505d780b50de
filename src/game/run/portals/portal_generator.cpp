/*
 * Builds the grid of gel bubbles and answers for the hero's contact with it. OnCreate generates a
 * grid only when the list is empty; OnStart then begins to load the layouts and makes itself known
 * to the hero's detector. The contact checks walk the list and measure the distance to each cell.
 * A pop only switches a cell off, so it keeps its place in the list.
 */
#include "game/run/portals/portal_generator.h"

#include "engine/prelude.h"
#include "game/player/player_bricks_detection.h"
#include "game/run/portals/bubble.h"
#include "game/run/tags.h"

namespace hk {
namespace {

constexpr float kPopReach = 1;
constexpr float kDrowningReach = 2;
/// The bubbles that line the hero's tunnel shine.
constexpr float kGlossFrom = 1.5F;
constexpr float kGlossTo = 2.7F;
constexpr float kSmallestBubble = 0.6F;
constexpr float kLargestBubble = 1.1F;

float DistanceTo(const Bubble& bubble, Vec2 point)
{
    return glm::distance(Vec2(bubble.GetNode().Position()), point);
}

} // namespace

HK_COMPONENT(PortalGenerator);

void PortalGenerator::Describe(Fields& fields)
{
    HK_FIELDS(fields, bubblesContainer, bubble, bubbles, xCells, yCells, xPosOffset, yPosOffset, gelDensity, bombItem,
              pigItem);
}

void PortalGenerator::OnCreate()
{
    if (bubbles.empty()) {
        GeneratePortal();
    }
}

void PortalGenerator::OnStart()
{
    StartRoutine(ReadTextFiles());
    if (auto* detection = Node::FindOfType<PlayerBricksDetection>()) {
        detection->portal = this;
    }
}

bool PortalGenerator::CheckAroundBubbles(Vec2 posCharacter) const
{
    for (const Ref<Bubble>& cell : bubbles) {
        if (!cell) {
            return false;
        }
        if (cell->GetNode().IsActive() && DistanceTo(*cell, posCharacter) <= kDrowningReach) {
            return true;
        }
    }
    return false;
}

bool PortalGenerator::CharacterTouchingBubbles(Vec2 posCharacter)
{
    bool drains = false;
    for (const Ref<Bubble>& cell : bubbles) {
        if (!cell) {
            return false;
        }
        const float distance = DistanceTo(*cell, posCharacter);
        if (distance <= kPopReach && cell->GetNode().IsActive()) {
            if (!cell->HasItem()) {
                cell->DesactiveBubble();
            }
            // Counts contacts and not pops, so an item's bubble adds one on each call within
            // reach. The count carries over between calls: with a density of 3 and 2 already
            // counted, the next contact drains and starts again from 0. The loop still finishes,
            // so that the other cells are popped too.
            if (static_cast<float>(++destoyedBubbles) >= gelDensity) {
                destoyedBubbles = 0;
                drains = true;
            }
        } else if (distance > kGlossFrom && distance < kGlossTo) {
            // The band lies outside the pop reach: a bubble at 2 shines, one at 1.2 is left as it
            // is.
            cell->ActivateGloss();
        }
    }
    return drains;
}

void PortalGenerator::GeneratePortal()
{
    const Vec2 cellSize = bubble.Prototype().LocalScale();
    const Vec2 step = Vec2(1, -1) * (cellSize + Vec2(xPosOffset, yPosOffset));
    // The node's scale serves as the portal's size: at the origin with a scale of 8 by 6, the
    // corner is (-4, 3).
    const Vec2 corner = Vec2(GetNode().Position()) + Vec2(GetNode().LocalScale()) * Vec2(-0.5F, 0.5F);
    for (int row = 0; row < yCells; ++row) {
        // Even rows are shifted by half a cell. With a spacing of 1.1 and a cell 1 wide, row 2 and
        // column 3 lie 3.8 right of the corner and 2.2 below it.
        const Vec2 stagger{row % 2 == 0 ? cellSize.x / 2 : 0, 0};
        for (int column = 0; column < xCells; ++column) {
            Node& cell =
                bubble.Instantiate(Vec3(corner + stagger + step * Vec2(column, row), 0), bubblesContainer.Get());
            const float size = Rng().Float(kSmallestBubble, kLargestBubble);
            cell.SetLocalScale({size, size, 1});
            cell.layer = layers::kGelPortal;
            bubbles.emplace_back(cell.Get<Bubble>());
        }
    }
}

void PortalGenerator::ClearPortal()
{
    // The list is already empty while the cells are destroyed, so it holds no reference to them.
    for (const Ref<Bubble>& cell : std::exchange(bubbles, {})) {
        cell->GetNode().SetActive(false);
        cell->GetNode().Destroy();
    }
}

void PortalGenerator::FillBubbleList()
{
    bubbles.clear();
    for (Bubble* cell : bubblesContainer->AllInChildren<Bubble>()) {
        // Looks at the cell's own switch, so an inactive container does not by itself rule a cell
        // out.
        if (cell->GetNode().IsActiveSelf()) {
            bubbles.emplace_back(cell);
        }
    }
}

void PortalGenerator::ActivateAllBubbles()
{
    for (const Ref<Bubble>& cell : bubbles) {
        cell->GetNode().SetActive(true);
    }
}

} // namespace hk
