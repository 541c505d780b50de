/*
 * Gives the reward when the player touches the item, and pops the bubble around it afterwards,
 * since that switches the item off as well.
 */
#include "game/run/portals/item_portal_base.h"

#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "game/run/portals/bubble.h"
#include "game/run/tags.h"

namespace hk {

void ItemPortalBase::OnContact(Collider& other)
{
    if (other.HasTag(tags::kPlayer)) {
        DoFunctionality();
        DesactivateBubbleParent();
    }
}

void ItemPortalBase::DesactivateBubbleParent()
{
    if (auto* bubble = GetNode().FindInParents<Bubble>()) {
        bubble->DesactiveBubble();
    }
}

} // namespace hk
