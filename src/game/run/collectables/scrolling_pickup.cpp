/*
 * Gives pickups their shared life: setup on creation, movement each frame, and contacts sorted by
 * what was touched. The node needs a `MovingObject`, which is used unchecked.
 */
#include "game/run/collectables/scrolling_pickup.h"

#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "game/run/game.h"
#include "game/run/scrolling/moving_object.h"
#include "game/run/tags.h"
#include "game/services/audio/sfx_manager.h"

namespace hk {

void ScrollingPickup::Initialization()
{
    myMovingObject = GetNode().Get<MovingObject>();
    myMovingObject->ClampToLevelSpeedRange();
}

void ScrollingPickup::Movement()
{
    myMovingObject->LeaveAtGameOver();
}

void ScrollingPickup::OnContact(Collider& other)
{
    if (other.HasTag(tags::kPlayer)) {
        OnTouched();
    } else if (other.GetNode().name == "Portal_World_Middle") {
        // The portal removes the pickup without `OnTouched`, so nothing is credited and no effect
        // or chime plays.
        GetNode().SetActive(false);
    }
}

void ScrollingPickup::Vanish(const Template& effect)
{
    effect.Instantiate(GetNode().Position());
    Sfx().coin_collect.Post(GetNode());
    GetNode().SetActive(false);
}

} // namespace hk
