/*
 * Turns a finger's place on the track into a value, and the value into a fill amount and a handle
 * anchor. All changes end in SetValueSilently, which limits and shows the value; SetValue adds the
 * notifications.
 */
#include "engine/ui/slider.h"

#include "engine/content/fields.h"
#include "engine/ui/image.h"

#include <fmt/format.h>

namespace hk {

HK_COMPONENT(Slider);

void Slider::Describe(Fields& fields)
{
    Control::Describe(fields);
    HK_FIELDS(fields, value, minValue, maxValue, wholeNumbers, fill, handle, onValueChanged);
}

void Slider::OnLoaded()
{
    SetValueSilently(value);
}

void Slider::OnPress(Vec2 point)
{
    OnDrag(point);
}

void Slider::OnDrag(Vec2 point)
{
    const Node& track = handle ? *handle->Parent() : GetNode();
    const float x = track.InverseTransformPoint(Vec3(point, 0)).x;
    // On a track from -100 to 100, x = 50 is 0.75 of the way, which is 7.5 in a range of 0 to 10.
    SetValue(Lerp(minValue, maxValue, InverseLerp(track.LocalRect().min.x, track.LocalRect().max.x, x)));
}

void Slider::SetValue(float newValue)
{
    const float old = value;
    SetValueSilently(newValue);
    // Compared after limiting, so dragging on past the end fires nothing.
    if (value != old) {
        onValueChanged.Invoke(Data::Scalar(fmt::to_string(value), {}));
        changed.Fire(value);
    }
}

void Slider::SetValueSilently(float newValue)
{
    // A NaN becomes the minimum; stored, it would differ from itself and fire at every call.
    value = Clamp(std::isnan(newValue) ? minValue : newValue, minValue, maxValue);
    if (wholeNumbers) {
        value = std::nearbyint(value);
    }
    const float fraction = InverseLerp(minValue, maxValue, value);
    if (fill) {
        fill->fillAmount = fraction;
    }
    if (handle) {
        Frame frame = handle->GetFrame();
        frame.anchor.x = fraction;
        handle->SetFrame(frame);
    }
}

void Slider::SetMinValue(float limit)
{
    minValue = limit;
    SetValue(value);
}

void Slider::SetMaxValue(float limit)
{
    maxValue = limit;
    // Refreshes the fraction even if the value stays: 5 of 10 becomes 5 of 20, and the fill drops
    // from 0.5 to 0.25.
    SetValue(value);
}

Tween Slider::TweenValue(float to, float duration)
{
    return tween::Value(
        *this, [this] { return value; }, [this](float next) { SetValue(next); }, to, duration);
}

} // namespace hk
