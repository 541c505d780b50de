#include "engine/ui/fit_width.h"

#include "engine/content/fields.h"
#include "engine/ui/horizontal_layout.h"

#include <cmath>

namespace hk {
namespace {

/// The x of a node's origin in its parent's rectangle.
float OriginX(const Node& node)
{
    const Frame& frame = node.GetFrame();
    return node.Parent()->LocalRect().At(frame.stretchX ? frame.pivot : frame.anchor).x + node.LocalPosition().x;
}

/// How far a node and what it shows reach from the fitted node's middle, with `origin` the x of the node's origin
/// there. Scale is left out: a window grows in from nothing, and its rows may too.
float Reach(const Node& node, float origin)
{
    if (auto* row = node.TryGet<HorizontalLayout>()) {
        row->Arrange();
    }
    const Rect& rect = node.LocalRect();
    float reach = rect.Size().x > 0 ? std::max(std::abs(origin + rect.min.x), std::abs(origin + rect.max.x)) : 0;
    for (const Node* child : node.Children()) {
        if (child->IsActiveSelf()) {
            reach = std::max(reach, Reach(*child, origin + OriginX(*child)));
        }
    }
    return reach;
}

} // namespace

HK_COMPONENT(FitWidth);

void FitWidth::Describe(Fields& fields)
{
    HK_FIELDS(fields, margin);
}

void FitWidth::OnEnable()
{
    Fit();
}

void FitWidth::OnAfterFrame()
{
    Fit();
}

void FitWidth::Fit()
{
    Node& node = GetNode();
    const float middle = node.LocalRect().Center().x;
    float reach = 0;
    for (const Node* child : node.Children()) {
        const Frame& frame = child->GetFrame();
        if (child->IsActiveSelf() && !frame.stretchX && frame.anchor.x == 0.5F) {
            reach = std::max(reach, Reach(*child, OriginX(*child) - middle));
        }
    }
    const Vec2 size = node.GetFrame().size;
    if (const float width = 2 * (reach + margin); width != size.x) {
        node.SetSize({width, size.y});
    }
}

} // namespace hk
