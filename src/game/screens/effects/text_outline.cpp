/*
 * Draws a text's rim from eight copies that are its node's children. OnCreate builds them, and
 * OnAfterFrame brings them up to date with the text and places them around it.
 */
#include "game/screens/effects/text_outline.h"

#include "engine/prelude.h"
#include "engine/render/camera.h"

namespace hk {
namespace {

constexpr std::array<Vec2, 8> kOffsets{{{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}}};
constexpr float kDepthBehind = 0.1F;

} // namespace

HK_COMPONENT(TextOutline);

void TextOutline::Describe(Fields& fields)
{
    HK_FIELDS(fields, _OutlineSize, _OutlineColor, _OutlineUseSortingOrder, _ResolutionDependant, _ResolutionSize);
}

void TextOutline::OnCreate()
{
    Node& self = GetNode();
    _TextMesh = self.Get<TextMesh>();
    // Detaching each child is what shortens the list and ends the loop.
    while (!self.Children().empty()) {
        Node& child = self.Child(0);
        child.SetActive(false);
        child.SetParent(nullptr);
        child.Destroy();
    }
    for (std::size_t index = 0; index < kOffsets.size(); ++index) {
        Node& outline = Node::Create("outline", &self);
        outline.layer = self.layer;
        CopySorting(outline.Add<TextMesh>());
    }
}

void TextOutline::OnAfterFrame()
{
    const CameraView camera = Camera::MainView();
    // Offsets are added in screen space and turned back into world positions, which keeps the
    // rim's width in pixels at any distance from the camera.
    const Vec3 centre = camera.WorldToScreen(GetNode().Position());
    const bool doubled = _ResolutionDependant && Screen::Size().y > static_cast<float>(_ResolutionSize);
    const float size = doubled ? 2 * _OutlineSize : _OutlineSize;
    // The square makes the overlapping copies fade faster than the text: at alpha 0.5 the rim has
    // 0.25. Any alpha set on the outline colour is overwritten.
    _OutlineColor.a = _TextMesh->color.a * _TextMesh->color.a;

    std::size_t index = 0;
    for (Node* child : GetNode().Children()) {
        // Every child is taken for a copy, so nothing else may be parented to this node.
        auto& copy = child->Get<TextMesh>();
        copy.color = _OutlineColor;
        copy.text = _TextMesh->text;
        copy.style = _TextMesh->style;
        copy.box = _TextMesh->box;
        const Vec3 offset(kOffsets[index++ % kOffsets.size()] * size, _OutlineUseSortingOrder ? 0 : kDepthBehind);
        child->SetPosition(camera.ScreenToWorld(centre + offset));
        CopySorting(copy);
    }
}

void TextOutline::CopySorting(TextMesh& copy) const
{
    copy.sortingLayer = _TextMesh->sortingLayer;
    copy.sortingOrder = _TextMesh->sortingOrder - (_OutlineUseSortingOrder ? 1 : 0);
}

} // namespace hk
