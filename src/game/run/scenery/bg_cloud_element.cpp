/*
 * Moves a cloud at the level's cloud speed until the game is over.
 */
#include "game/run/scenery/bg_cloud_element.h"

#include "engine/content/fields.h"
#include "game/run/game_control.h"
#include "game/run/level_manager.h"

namespace hk {

HK_COMPONENT(BGCloudElement);

float BGCloudElement::GetOverriddenBaseSpeed() const
{
    return Level().currentCloudsSpeed;
}

void BGCloudElement::OnFrame()
{
    if (Game().Status() != GameControl::GameStatus::GameOver) {
        // Set before the base class runs; during acrobatics the cloud rises as fast as it moves
        // left.
        direction = {-1, Level().isCharacterOnAcrobatics ? 1 : 0, 0};
        MovingObject::OnFrame();
    }
}

} // namespace hk
