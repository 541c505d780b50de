/*
 * Places and styles the smash marker, on creation and when SelectIcon() is called, after the
 * mechanic of the PlayerController above it in the scene tree.
 */
#include "game/player/smash_indicator_behaviour.h"

#include "engine/prelude.h"
#include "game/player/player_controller.h"
#include "game/screens/effects/vfx_modifiers.h"

#include <array>

namespace hk {

HK_COMPONENT(SmashIndicatorBehaviour);

void SmashIndicatorBehaviour::Describe(Fields& fields)
{
    HK_FIELDS(fields, _SmashPosition, _StayInAirPosition, _SkySurfPosition, _SmashColor, _StayInAirColor, SkySurfColor);
}

void SmashIndicatorBehaviour::OnCreate()
{
    icon = GetNode().Get<VFXSpriteSheetModifier>();
    stars = GetNode().FindInChildren<VFXBaseModuleModifier>();
    // Needs icon and stars, so both are looked up first.
    SelectIcon();
}

void SmashIndicatorBehaviour::SelectIcon()
{
    struct Look {
        Vec3 position;
        Color color;
        float frame;
    };
    // Indexed by the mechanic's value, so the order of the rows has to match it.
    const std::array looks{Look{_SmashPosition, _SmashColor, 0}, Look{_StayInAirPosition, _StayInAirColor, 1},
                           Look{_SkySurfPosition, SkySurfColor, 2}};
    const auto* hero = GetNode().FindInParents<PlayerController>();
    // Without a hero above it, the marker takes the smash look at index 0.
    const Look& look = looks.at(hero != nullptr ? static_cast<std::size_t>(hero->GetCurrentCharacterMechanic()) : 0);
    GetNode().SetLocalPosition(look.position);
    stars->SetStartColor(look.color);
    icon->SetStartFrame(look.frame);
}

} // namespace hk
