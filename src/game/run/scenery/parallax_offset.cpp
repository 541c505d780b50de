/*
 * Writes the offset accumulated by the base class into the sprite renderer, or into an Image when
 * there is no renderer. The offset stands still unless the game is in progress.
 */
#include "game/run/scenery/parallax_offset.h"

#include "engine/prelude.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "game/run/game_control.h"
#include "game/run/level_manager.h"

namespace hk {

HK_COMPONENT(ParallaxOffset);

void ParallaxOffset::OnStart()
{
    TextureScroller::OnStart();
    if (!_renderer) {
        _rawImage = GetNode().TryGet<Image>();
    }
}

void ParallaxOffset::OnFrame()
{
    if ((_renderer || _rawImage) && IsGameInProgress()) {
        Vec2& offset = _renderer ? _renderer->textureOffset : _rawImage->textureOffset;
        // Without a level manager the layer moves at its own speeds alone.
        offset = Advance(Game().levelManager ? Level().currentSpeed : 1);
    }
}

} // namespace hk
