/*
 * Swaps a rig between a calm and a scared clip, checking each frame how far away the living hero
 * is.
 */
#include "game/run/enemies/fright.h"

#include "engine/animation/rig.h"
#include "engine/prelude.h"
#include "game/player/player_controller.h"
#include "game/run/game.h"
#include "game/run/level_manager.h"

namespace hk {

HK_COMPONENT(Fright);

void Fright::Describe(Fields& fields)
{
    HK_FIELDS(fields, calmClip, scaredClip, distance);
}

void Fright::OnCreate()
{
    rig = GetNode().Get<Rig>();
}

void Fright::OnFrame()
{
    const Ref<PlayerController>& hero = Level().currentMainCharacter;
    // Without a hero, or once he is dying, nothing is near and the rig calms down. Depth is
    // ignored.
    const bool isNear = hero && hero->GetCharacterTypeDie() == TypeNPCDie::None &&
                        glm::distance(Vec2(hero->GetNode().Position()), Vec2(GetNode().Position())) < distance;
    if (rig->CurrentClip() == (isNear ? calmClip : scaredClip)) {
        rig->Play(isNear ? scaredClip : calmClip);
    }
}

} // namespace hk
