/*
 * Eases a node's height towards the hero's by a small share of the remaining gap each frame, so
 * the approach slows as it closes.
 */
#include "game/run/scrolling/drift.h"

#include "engine/prelude.h"
#include "game/player/player_controller.h"
#include "game/run/game.h"

namespace hk {

void DriftToHeroHeight(Node& node)
{
    constexpr float kRate = 0.3F;
    node.SetY(Lerp(node.Position().y, Hero().GetNode().Position().y, Time::Delta() * kRate));
}

} // namespace hk
