/*
 * Returns an enemy to its pool through its moving object, without calling Die on it, and ignores
 * colliders that lack the enemy tag.
 */
#include "game/run/portals/middle_world_portal.h"

#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "game/run/enemies/base_enemy.h"
#include "game/run/scrolling/moving_object.h"
#include "game/run/tags.h"

namespace hk {

HK_COMPONENT(MiddleWorldPortal);

void MiddleWorldPortal::OnContact(Collider& other)
{
    if (other.HasTag(tags::kEnemy)) {
        EnemyCollision(other.GetNode().Get<BaseEnemy>());
    }
}

void MiddleWorldPortal::EnemyCollision(BaseEnemy& baseEnemy)
{
    baseEnemy.GetMovingObject().Pool();
}

} // namespace hk
