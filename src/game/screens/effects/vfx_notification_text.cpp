#include "game/screens/effects/vfx_notification_text.h"

#include "engine/prelude.h"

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
    Prepare(textToDisplay);
    tween::Scale(GetNode(), scale, kScaleTime).SetDelay(delay).OnComplete(this, [this, lifetime] {
        ShrinkAway(lifetime);
    });
}

void VFXNotificationText::PunchOutDisplayText(const std::string& textToDisplay, float delay, float lifetime,
                                              float scale)
{
    Prepare(textToDisplay);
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

void VFXNotificationText::Prepare(const std::string& textToDisplay)
{
    tween::Rewind(GetNode());
    GetNode().SetLocalScale(0);
    GetNode().Get<TextMesh>().text = textToDisplay;
}

void VFXNotificationText::ShrinkAway(float lifetime)
{
    tween::Scale(GetNode(), 0.0F, kScaleTime).SetDelay(HoldTime(lifetime)).OnComplete(this, [this] {
        GetNode().Destroy();
    });
}

} // namespace hk
