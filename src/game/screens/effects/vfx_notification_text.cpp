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
    Prepare(textToDisplay, scale);
    tween::Scale(GetNode(), scale, kScaleTime).SetDelay(delay).OnComplete(this, [this, lifetime] {
        ShrinkAway(lifetime);
    });
}

void VFXNotificationText::PunchOutDisplayText(const std::string& textToDisplay, float delay, float lifetime,
                                              float scale)
{
    Prepare(textToDisplay, scale);
    tween::Scale(GetNode(), scale, 0).SetDelay(delay).OnComplete(this, [this, lifetime, scale] {
        tween::PunchScale(GetNode(), Vec3(scale), kPunchTime).OnComplete(this, [this, lifetime] {
            ShrinkAway(lifetime);
        });
    });
}

float VFXNotificationText::HoldTime(float lifetime) const
{
    return std::max(0.0F, lifetime - kScaleTime);
}

void VFXNotificationText::Prepare(const std::string& textToDisplay, float scale)
{
    Node& node = GetNode();
    tween::Rewind(node);
    node.SetLocalScale(0);
    TextMesh& mesh = node.Get<TextMesh>();
    mesh.text = textToDisplay;

    // A text that pops up near an edge, or that is longer in one language than in another, moves in from the edge
    // rather than run off it: all of it shows once it has grown to its size.
    const Rect visible = (node.layer == "UI" ? CameraView::Interface() : Camera::MainView()).Visible();
    const float parentScale = node.Parent() != nullptr ? glm::length(node.Parent()->WorldMatrix().x) : 1;
    const float half = mesh.TextSize().x * scale * parentScale / 2;
    Vec3 position = node.Position();
    const float left = visible.min.x + half;
    const float right = visible.max.x - half;
    position.x = left <= right ? Clamp(position.x, left, right) : visible.Center().x;
    node.SetPosition(position);
}

void VFXNotificationText::ShrinkAway(float lifetime)
{
    tween::Scale(GetNode(), 0.0F, kScaleTime).SetDelay(HoldTime(lifetime)).OnComplete(this, [this] {
        GetNode().Destroy();
    });
}

} // namespace hk
