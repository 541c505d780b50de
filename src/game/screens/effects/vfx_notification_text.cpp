#include "game/screens/effects/vfx_notification_text.h"

#include "engine/prelude.h"
#include "engine/render/camera.h"

namespace hk {
namespace {

constexpr float kScaleTime = 0.3F;
constexpr float kPunchTime = 0.5F;

} // namespace

HK_COMPONENT(VFXNotificationText);
HK_COMPONENT(VFXTextNotification);

void VFXNotificationText::OnCreate()
{
    _Text = GetNode().Get<TextMesh>();
}

void VFXNotificationText::ScaleDisplayText(const std::string& textToDisplay, float delay, float lifetime, float scale)
{
    const float size = scale * Prepare(textToDisplay, scale);
    tween::Scale(GetNode(), size, kScaleTime).SetDelay(delay).OnComplete(this, [this, lifetime] {
        ShrinkAway(lifetime);
    });
}

void VFXNotificationText::PunchOutDisplayText(const std::string& textToDisplay, float delay, float lifetime,
                                              float scale)
{
    // The punch swings out by as much again as the size, so at its peak the text is twice as large.
    const float size = scale * Prepare(textToDisplay, 2 * scale);
    tween::Scale(GetNode(), size, 0).SetDelay(delay).OnComplete(this, [this, lifetime, size] {
        tween::PunchScale(GetNode(), Vec3(size), kPunchTime).OnComplete(this, [this, lifetime] {
            ShrinkAway(lifetime);
        });
    });
}

float VFXNotificationText::HoldTime(float lifetime) const
{
    return std::max(0.0F, lifetime - kScaleTime);
}

float VFXNotificationText::Prepare(const std::string& textToDisplay, float peak)
{
    Node& node = GetNode();
    tween::Rewind(node);
    node.SetLocalScale(0);
    TextMesh& mesh = node.Get<TextMesh>();
    mesh.text = textToDisplay;

    // A text that pops up near an edge, or that is longer in one language than in another, moves in from the edge
    // rather than run off it: all of it shows at the largest that it grows to. One larger than the screen even then
    // is shown smaller, the whole of its animation alike.
    const Rect visible = (node.layer == "UI" ? CameraView::Interface() : Camera::MainView()).Visible();
    const float parentScale = node.Parent() != nullptr ? glm::length(node.Parent()->WorldMatrix().x) : 1;
    const Vec2 atPeak = mesh.TextSize() * peak * parentScale;
    float fit = 1;
    for (const int axis : {0, 1}) {
        if (atPeak[axis] > visible.Size()[axis]) {
            fit = std::min(fit, visible.Size()[axis] / atPeak[axis]);
        }
    }
    const Vec2 half = atPeak * fit / 2.0F;
    Vec3 position = node.Position();
    for (const int axis : {0, 1}) {
        position[axis] = Clamp(position[axis], visible.min[axis] + half[axis], visible.max[axis] - half[axis]);
    }
    node.SetPosition(position);
    return fit;
}

void VFXNotificationText::ShrinkAway(float lifetime)
{
    tween::Scale(GetNode(), 0.0F, kScaleTime).SetDelay(HoldTime(lifetime)).OnComplete(this, [this] {
        GetNode().Destroy();
    });
}

} // namespace hk
