/*
 * Accumulates a texture offset for derived layers, which decide when to advance it and where to
 * write it.
 */
#include "game/run/scenery/texture_scroller.h"

#include "engine/prelude.h"
#include "engine/render/sprite_renderer.h"
#include "game/run/game_control.h"

namespace hk {

void TextureScroller::Describe(Fields& fields)
{
    HK_FIELDS(fields, Speed, SpeedY, _renderer);
}

void TextureScroller::OnStart()
{
    // A renderer on this node takes precedence over one set through the fields.
    if (auto* own = GetNode().TryGet<SpriteRenderer>()) {
        _renderer = own;
    }
}

bool TextureScroller::IsGameInProgress()
{
    return Game().Status() == GameControl::GameStatus::GameInProgress;
}

Vec2 TextureScroller::Advance(float factor)
{
    constexpr float kSpeedOfOneRepeat = 300;
    // A Speed of 30 with a factor of 10 passes one repeat a second.
    _position += Vec2(Speed, SpeedY) * (factor * Time::Delta() / kSpeedOfOneRepeat);
    _position -= Vec2(_position.x > 1 ? 1 : 0, _position.y > 1 ? 1 : 0);
    return _position;
}

} // namespace hk
