/*
 * Moves its node along `direction` each frame, then reports the node's straight-line distance from
 * the origin to the level.
 */
#include "game/run/character_distance_reference.h"

#include "engine/prelude.h"
#include "game/run/game_control.h"
#include "game/run/level_manager.h"

namespace hk {

HK_COMPONENT(CharacterDistanceReference);

void CharacterDistanceReference::Describe(Fields& fields)
{
    HK_FIELDS(fields, speed, direction);
}

void CharacterDistanceReference::OnFrame()
{
    Move();
    Level().UpdateCharacterDistance(glm::length(GetNode().Position()));
}

void CharacterDistanceReference::Move()
{
    // At `speed` 1 and a level speed of 10, the node covers 1 unit a second.
    const float levelSpeed = Game().levelManager ? Level().currentSpeed : 1;
    GetNode().Translate(direction * (speed / 10 * levelSpeed * Time::Delta()));
}

} // namespace hk
