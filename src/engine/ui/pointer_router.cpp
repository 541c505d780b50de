/*
 * Remembers the node whose controls a press reached and sends later moves and the release there,
 * wherever the finger has gone. A click follows the release if the finger lifts over that same
 * node.
 */
#include "engine/ui/pointer_router.h"

#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/ui/control.h"

namespace hk {
namespace {

/// Which controls are usable is decided first: one that switches itself off does not silence its neighbours.
template <class Call>
void ForUsableControls(const Ref<Node>& node, const Call& call)
{
    // A press that reached no control leaves this null, so its moves and release go nowhere.
    if (!node) {
        return;
    }
    std::vector<Control*> controls;
    for (const auto& component : node->Components()) {
        if (auto* control = ComponentCast<Control>(component.get()); control != nullptr && control->IsUsable()) {
            controls.push_back(control);
        }
    }
    for (Control* control : controls) {
        Guarded(control, [&] { call(*control); });
    }
}

} // namespace

void PointerRouter::Route(const InputEvent& event)
{
    const Vec2 point = CameraView::Interface().ScreenToWorld(Vec3(event.position, 0));
    switch (event.kind) {
    case InputEvent::Kind::Down:
        // Can be true while pressed is null, as over a graphic that takes input but has no control
        // above it.
        lastPressHitWidget = IsWidgetAt(event.position);
        pressed = ControlNodeAt(event.position);
        ForUsableControls(pressed, [=](Control& control) { control.OnPress(point); });
        break;
    case InputEvent::Kind::Move:
        ForUsableControls(pressed, [=](Control& control) { control.OnDrag(point); });
        break;
    case InputEvent::Kind::Up:
    case InputEvent::Kind::FocusLost: {
        const Ref<Node> node = std::exchange(pressed, nullptr);
        // Decided before OnRelease runs, since a handler may move or hide what is under the
        // finger. Losing the focus releases but never clicks.
        const bool isClick = event.kind == InputEvent::Kind::Up && node && ControlNodeAt(event.position) == node.Get();
        ForUsableControls(node, [](Control& control) { control.OnRelease(); });
        if (isClick) {
            // Usability is checked afresh, so a control that was switched off during the release
            // gets no click.
            ForUsableControls(node, [](Control& control) { control.OnClick(); });
        }
        break;
    }
    default:
        break;
    }
}

} // namespace hk
