/*
 * Drops a still copy of the node's sprite at a fixed interval. OnStart finds the sprite that
 * InstantiateGhost reads, so it must run before the first ghost is made.
 */
#include "game/screens/effects/sprite_ghost_effect.h"

#include "engine/prelude.h"

namespace hk {

HK_COMPONENT(SpriteGhostEffect);

void SpriteGhostEffect::Describe(Fields& fields)
{
    HK_FIELDS(fields, _EnableGhostAtStart, _InstantiateTime, _GhostLifetime, _GhostScale, _Color);
}

void SpriteGhostEffect::OnStart()
{
    _Sprite = GetNode().Get<SpriteRenderer>();
    if (_EnableGhostAtStart) {
        EnableGhostEffect();
    }
}

void SpriteGhostEffect::EnableGhostEffect()
{
    CallRepeating("InstantiateGhost", 0, _InstantiateTime, [this] { InstantiateGhost(); });
}

void SpriteGhostEffect::InstantiateGhost()
{
    const Picture picture = _Sprite->picture;
    // Created without a parent, so the ghost stays where it was dropped while the node moves on.
    // With the default times of 0.1 s and 0.2 s, about two ghosts of a trail are visible at once.
    Node& ghost = Node::Create("Ghost");
    ghost.SetPosition(GetNode().Position());
    ghost.SetLocalScale(_GhostScale);
    auto& sprite = ghost.Add<SpriteRenderer>();
    sprite.picture = picture;
    sprite.color = _Color;
    ghost.DestroyAfter(_GhostLifetime);
}

} // namespace hk
