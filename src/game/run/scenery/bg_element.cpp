/*
 * Clamps the speed of a piece of scenery on creation and passes frames on to MovingObject until
 * the game is over.
 */
#include "game/run/scenery/bg_element.h"

#include "engine/content/fields.h"
#include "game/run/game_control.h"

namespace hk {

HK_COMPONENT(BGElement);

void BGElement::OnCreate()
{
    MovingObject::OnCreate();
    ClampToLevelSpeedRange();
}

void BGElement::OnFrame()
{
    if (Game().Status() != GameControl::GameStatus::GameOver) {
        MovingObject::OnFrame();
    }
}

} // namespace hk
