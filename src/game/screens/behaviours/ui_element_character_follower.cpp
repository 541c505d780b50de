/*
 * Places a widget at the hero's drawn position plus an offset, converted to the space of the
 * canvas above it. Creation and activation jump straight there, while the update after a frame
 * takes a damped step, with `_CurrentVelocity` carrying the speed between steps.
 */
#include "game/screens/behaviours/ui_element_character_follower.h"

#include "engine/prelude.h"
#include "engine/ui/canvas.h"
#include "game/player/player_controller.h"
#include "game/run/game.h"
#include "game/screens/effects/vfx_manager.h"

namespace hk {

HK_COMPONENT(UIElementCharacterFollower);

void UIElementCharacterFollower::Describe(Fields& fields)
{
    HK_FIELDS(fields, _PositionOffset, _SmoothTime, _MaxSpeed);
}

void UIElementCharacterFollower::OnCreate()
{
    // Comes first, because `Target` dereferences the canvas found here.
    GetComponents();
    StartPosition();
}

void UIElementCharacterFollower::GetComponents()
{
    parentCanvas = GetNode().FindInParents<Canvas>();
}

Vec3 UIElementCharacterFollower::Target() const
{
    return Vfx().WorldToUISpace(*parentCanvas, Hero().GetNode().DrawnPosition() + _PositionOffset);
}

void UIElementCharacterFollower::StartPosition()
{
    GetNode().SetPosition(Target());
}

void UIElementCharacterFollower::UpdatePosition()
{
    GetNode().SetPosition(
        SmoothDamp(GetNode().Position(), Target(), _CurrentVelocity, _SmoothTime, _MaxSpeed, Time::Delta()));
}

} // namespace hk
