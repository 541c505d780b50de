/*
 * Controls the look of one gel cell and pops it by switching its node off.
 */
#include "game/run/portals/bubble.h"

#include "engine/prelude.h"
#include "engine/render/sprite_renderer.h"
#include "game/run/game.h"
#include "game/screens/effects/vfx_manager.h"
#include "game/services/audio/sfx_manager.h"

namespace hk {

HK_COMPONENT(Bubble);

void Bubble::Describe(Fields& fields)
{
    HK_FIELDS(fields, bubble, gloss);
}

void Bubble::ActivateGloss()
{
    gloss->SetActive(true);
}

void Bubble::DesactivateGloss()
{
    gloss->SetActive(false);
}

void Bubble::SetBubbleColor(Color color)
{
    bubble->color = color;
    DesactivateGloss();
}

void Bubble::DesactiveBubble()
{
    Node& node = GetNode();
    Sfx().playBubbleSoundEvent.Post(node);
    // The effect is given the parent and not this node, which is about to be switched off and
    // would take a child with it.
    Vfx().InstantiateParticle(Vfx().Portal_Bubble_Pop, node.Position(), node.Parent()).SetLocalScale(1);
    node.SetActive(false);
}

} // namespace hk
