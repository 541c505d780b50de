#pragma once

#include "engine/scene/component.h"

namespace hk {

class BaseEnemy;

/// Sends every enemy that touches it back to its pool, so that none flies through the portal.
class MiddleWorldPortal : public Component {
public:
    void EnemyCollision(BaseEnemy& baseEnemy);

    void OnContact(Collider& other) override;
};

} // namespace hk
