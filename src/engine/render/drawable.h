#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

#include <vector>

namespace hk {

struct CameraView;

class Painter;

/// Back to front.
enum class SortingLayer : std::uint8_t { Sky, Background, Default, Enemies, Player, Effects, Foreground, UI };

/// A component that draws. Drawing goes by sorting layer, then order, then z (far first), then tree order. Under a
/// canvas, the canvas's sorting and the tree order alone count.
class Drawable : public Component {
public:
    Color color = kWhite;
    SortingLayer sortingLayer = SortingLayer::Default;
    int sortingOrder = 0;

    virtual void Draw(Painter& painter) = 0;

    void Describe(Fields& fields) override;
};

/// How many px of a picture fill one unit of a node's space: 1 under a canvas, and 100 elsewhere.
float PixelsPerLocalUnit(const Node& node);

/// Every live drawable, back to front, for each camera. The interface is drawn over the world; it has what is under a
/// canvas or on the layer "UI".
struct DrawOrder {
    std::vector<Drawable*> world;
    std::vector<Drawable*> interface;

    static DrawOrder Collect();
    /// Those of an active node and what is active under it, as if nothing else were there.
    static DrawOrder Of(const Node& root);
    /// Those that a node would draw once it is switched on: its own and those under it that are on themselves.
    static DrawOrder AsIfOn(const Node& root);
};

/// Has what a node that is off would draw once it is switched on painted ahead, where it is now and at the size that
/// `world` would show it at, and kept for a few seconds: for a node that is about to be switched on, whose pictures
/// would otherwise first be painted in the frame that shows them.
void PaintAheadAsIfOn(const Node& node, const CameraView& world);

} // namespace hk
