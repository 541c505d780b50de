/*
 * Places the earth each frame between its starting height and a highest one, in proportion to the
 * camera's height.
 */
#include "game/run/scenery/earth_behaviour.h"

#include "engine/prelude.h"
#include "engine/render/sprite_renderer.h"
#include "game/run/camera_control.h"
#include "game/run/game.h"

namespace hk {

HK_COMPONENT(EarthBehaviour);

void EarthBehaviour::OnStart()
{
    constexpr float kOverhang = 0.3F;
    initialPosition_y = GetNode().Position().y;
    yMaxPosition = GameCamera().topRightBounds.y - GetNode().Get<SpriteRenderer>().GetBounds().extents.y + kOverhang;
}

void EarthBehaviour::OnAfterFrame()
{
    // At 0 the earth is at its starting height, at 0.5 halfway, at 1 at yMaxPosition.
    const float climb = GameCamera().GetNode().Position().y / GameCamera().GetCameraPositionIntoLevel_MaxY();
    GetNode().SetY(LerpUnclamped(initialPosition_y, yMaxPosition, climb));
}

} // namespace hk
