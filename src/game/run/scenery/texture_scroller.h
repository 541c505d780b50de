#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace hk {

class SpriteRenderer;

/// What the layers that scroll a repeating picture inside a fixed rectangle have in common. They move only while the
/// game is in progress.
class TextureScroller : public Component {
public:
    /// In three-hundredths of a repeat a second, before the layer's own factor.
    float Speed = 0;
    float SpeedY = 0;

    void Describe(Fields& fields) override;
    void OnStart() override;

protected:
    static bool IsGameInProgress();
    /// Moves on by a frame, and returns the offset to show.
    Vec2 Advance(float factor);

    Ref<SpriteRenderer> _renderer;

private:
    Vec2 _position{};
};

} // namespace hk
