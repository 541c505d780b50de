#pragma once

#include "engine/render/painter.h"

#include <optional>
#include <vector>

namespace hk {

/// A painter that draws nothing, and measures where in the world it would have drawn: around each picture's box,
/// each stretched or tiled area, strip and text box, cut to the masks that keep what is inside them.
class BoundsPainter final : public Painter {
public:
    /// Around all that would show; none when nothing would.
    const std::optional<Rect>& Drawn() const { return drawn; }

    void Draw(Picture picture, const Affine& toWorld, Color color) override;
    void DrawStretched(Picture picture, const Rect& rect, const Affine& toWorld, Color color,
                       std::span<const Vec2> clip) override;
    void DrawTiled(Picture picture, const Rect& rect, Vec2 offset, const Affine& toWorld, Color color) override;
    void DrawStrip(Picture picture, std::span<const StripPoint> points, const Affine& toWorld) override;
    void DrawText(const std::string& text, const TextStyle& style, const Rect& box, const Affine& toWorld,
                  Color color) override;
    void SetAdditive(bool) override {}
    void PushClip(std::span<const Vec2> outline, const Affine& toWorld, bool keepInside) override;
    void PopClip() override { clips.pop_back(); }

private:
    void Add(const Rect& area, Color color);

    std::optional<Rect> drawn;
    /// Around each mask that keeps its inside; none for one that keeps its outside.
    std::vector<std::optional<Rect>> clips;
};

} // namespace hk
