/*
 * Finds the widget under a screen point and decides whether a control may answer. Both questions
 * consult the input groups from a node up to the root, each by a setting of its own.
 */
#include "engine/ui/control.h"

#include "engine/content/fields.h"
#include "engine/render/camera.h"
#include "engine/ui/graphic.h"

namespace hk {
namespace {

// One enabled group with the setting off is enough to refuse, whatever groups nearer or farther
// say. Disabled groups do not count.
bool AllGroupsAllow(const Node& start, bool InputGroup::*setting)
{
    for (const Node* node = &start; node != nullptr; node = node->Parent()) {
        if (const auto* group = node->TryGet<InputGroup>();
            group != nullptr && group->IsEnabled() && !(group->*setting)) {
            return false;
        }
    }
    return true;
}

bool Covers(const Node& node, Vec2 point)
{
    const Affine matrix = node.WorldMatrix();
    // A node scaled to nothing has no inverse, so the determinant is tested first.
    return matrix.Determinant() != 0 && node.LocalRect().Contains(matrix.Inverse().Apply(point));
}

Node* TopmostAt(Vec2 screenPoint)
{
    const Vec2 point = CameraView::Interface().ScreenToWorld(Vec3(screenPoint, 0));
    const std::vector<Drawable*> drawables = DrawOrder::Collect().interface;
    // Runs backwards, because what is drawn last lies on top.
    for (auto drawable = drawables.rbegin(); drawable != drawables.rend(); ++drawable) {
        Node& node = (*drawable)->GetNode();
        const auto* graphic = dynamic_cast<const Graphic*>(*drawable);
        // Only blocksInput is asked here, not interactable, so a control that is switched off
        // still stops the finger. A graphic that fails is passed over and the search goes on
        // behind it.
        if (graphic != nullptr && Covers(node, point) && (graphic->takesInput || node.TryGet<Control>() != nullptr) &&
            AllGroupsAllow(node, &InputGroup::blocksInput)) {
            return &node;
        }
    }
    return nullptr;
}

} // namespace

HK_COMPONENT(InputGroup);

void Control::Describe(Fields& fields)
{
    HK_FIELDS(fields, interactable);
}

bool Control::IsUsable() const
{
    return IsLive() && interactable && AllGroupsAllow(GetNode(), &InputGroup::interactable);
}

void InputGroup::Describe(Fields& fields)
{
    HK_FIELDS(fields, interactable, blocksInput);
}

Node* ControlNodeAt(Vec2 screenPoint)
{
    const Node* hit = TopmostAt(screenPoint);
    const Control* control = hit != nullptr ? hit->FindInParents<Control>() : nullptr;
    return control != nullptr ? &control->GetNode() : nullptr;
}

bool IsWidgetAt(Vec2 screenPoint)
{
    return TopmostAt(screenPoint) != nullptr;
}

} // namespace hk
