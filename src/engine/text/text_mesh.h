#pragma once

#include "engine/render/drawable.h"
#include "engine/text/text_style.h"

namespace hk {

/// A text in the world, aligned on its node. Content writes the style's fields beside `text`; a `fontSize` of 100 is
/// one world unit.
class TextMesh : public Drawable {
public:
    std::string text;
    TextStyle style;
    /// A box around the node, in world units, to wrap and shrink the text into. A side of 0 sets no limit.
    Vec2 box{};

    /// The size of the letters, in world units before the node's scale.
    Vec2 TextSize() const;

    void Describe(Fields& fields) override;
    void Draw(Painter& painter) override;
};

} // namespace hk
