#pragma once

#include "engine/text/text_style.h"
#include "engine/ui/graphic.h"

namespace hk {

/// A text set in its node's rectangle. Content writes the style's fields beside `text`.
class Text : public Graphic {
public:
    std::string text;
    TextStyle style;

    TextMetrics Measure() const;

    void Describe(Fields& fields) override;
    void Draw(Painter& painter) override;
};

} // namespace hk
