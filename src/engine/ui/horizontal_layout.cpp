/*
 * Measures the active children, then places them from left to right, on enabling and again after
 * each frame, so changed widths or hidden children close up.
 */
#include "engine/ui/horizontal_layout.h"

#include "engine/content/fields.h"
#include "engine/ui/text.h"

namespace hk {
namespace {

float WidthOf(const Node& node)
{
    const float width = node.LocalRect().Size().x;
    const auto* text = node.TryGet<Text>();
    return width == 0 && text != nullptr ? text->Measure().size.x : width;
}

} // namespace

HK_COMPONENT(HorizontalLayout);

void HorizontalLayout::Describe(Fields& fields)
{
    HK_FIELDS(fields, spacing, alignment);
}

void HorizontalLayout::OnEnable()
{
    Arrange();
}

void HorizontalLayout::OnAfterFrame()
{
    Arrange();
}

void HorizontalLayout::Arrange()
{
    std::vector<std::pair<Node*, float>> row;
    // Starts one gap short, as n children have n - 1 gaps: widths 100 and 50 with spacing 10 give
    // -10 + 110 + 60 = 160.
    float total = -spacing;
    for (Node* child : GetNode().Children()) {
        if (child->IsActiveSelf()) {
            total += row.emplace_back(child, WidthOf(*child)).second + spacing;
        }
    }
    const Rect& rect = GetNode().LocalRect();
    float left = rect.min.x + (rect.Size().x - total) * alignment;
    for (const auto& [child, width] : row) {
        const Frame& frame = child->GetFrame();
        Vec3 position = child->LocalPosition();
        // A local position counts from the anchor, so the anchor's x is taken off the pivot's
        // place.
        position.x = left + width * frame.pivot.x - rect.At(frame.anchor).x;
        child->SetLocalPosition(position);
        left += width + spacing;
    }
}

} // namespace hk
