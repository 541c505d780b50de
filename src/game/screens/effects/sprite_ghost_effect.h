#pragma once

#include "engine/render/sprite_renderer.h"

namespace hk {

/// Leaves a trail of short-lived after-images of its node's sprite.
class SpriteGhostEffect : public Component {
public:
    bool _EnableGhostAtStart = false;
    float _InstantiateTime = 0.1F;
    float _GhostLifetime = 0.2F;
    Vec3 _GhostScale{1};
    Color _Color = kWhite;

    /// Each call adds a trail.
    void EnableGhostEffect();
    void DisableGhostEffect() { CancelAllCalls(); }

    void Describe(Fields& fields) override;
    void OnStart() override;

private:
    void InstantiateGhost();

    Ref<SpriteRenderer> _Sprite;
};

} // namespace hk
