/*
 * Scales a topmost canvas to the visible interface area, when it is enabled and whenever all are
 * refitted.
 */
#include "engine/ui/canvas.h"

#include "engine/content/fields.h"
#include "engine/systems.h"

namespace hk {

HK_COMPONENT(Canvas);

void Canvas::Describe(Fields& fields)
{
    HK_FIELDS(fields, sortingLayer, sortingOrder, overrideSorting);
}

void Canvas::OnEnable()
{
    FitToScreen();
}

void Canvas::FitAllToScreen()
{
    for (Canvas* canvas : Sys().scene.Root().AllInChildren<Canvas>()) {
        canvas->FitToScreen();
    }
}

void Canvas::FitToScreen()
{
    Node& node = GetNode();
    if (node.Parent() != nullptr && node.Parent()->FindInParents<Canvas>() != nullptr) {
        return;
    }
    const Vec2 visible = CameraView::Interface().Visible().Size();
    // The smaller ratio keeps the whole design area in view: a visible 2400 x 1080 gives min(1.25,
    // 1) = 1, and a frame 2400 wide.
    const float scale = std::min(visible.x / kDesignSize.x, visible.y / kDesignSize.y);
    node.SetFrame({.size = visible / scale});
    node.SetLocalScale(scale);
    node.SetPosition({});
}

} // namespace hk
