/*
 * Uses the hero's current mechanic as an index to choose the picture.
 */
#include "game/player/smash_icon_behaviour.h"

#include "engine/prelude.h"
#include "engine/ui/image.h"
#include "game/player/player_controller.h"
#include "game/run/game.h"

#include <array>

namespace hk {

HK_COMPONENT(SmashIconBehaviour);

void SmashIconBehaviour::Describe(Fields& fields)
{
    HK_FIELDS(fields, _Smash, _StayInAir, _SkySurf);
}

void SmashIconBehaviour::OnCreate()
{
    _Icon = GetNode().Get<Image>();
}

void SmashIconBehaviour::SelectIcon()
{
    // The pictures must stand in the order of the mechanic's values; a value past 2 makes at()
    // throw.
    _Icon->picture =
        std::array{_Smash, _StayInAir, _SkySurf}.at(static_cast<std::size_t>(Hero().GetCurrentCharacterMechanic()));
}

} // namespace hk
