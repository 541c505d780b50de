#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace hk {

class Painter;

/// A shape around its node that cuts the sprites, rigs and particles which name it as their `mask`. Disabled, it cuts
/// nothing.
class SpriteMask : public Component {
public:
    enum class Shape : std::uint8_t { Box, Ellipse };

    Shape shape = Shape::Box;
    Vec2 size{1};
    /// Hides what is inside the shape, and not what is outside it.
    bool hidesInside = false;

    /// Cuts all that is drawn until the painter's next `PopClip`.
    void PushOnto(Painter& painter) const;

    void Describe(Fields& fields) override;
};

} // namespace hk
