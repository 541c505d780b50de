#pragma once

#include "engine/content/action.h"
#include "engine/core/event.h"
#include "engine/tween/tween.h"
#include "engine/ui/control.h"

namespace hk {

class Image;

/// A value along its node's width; a progress bar when it is not interactable. It fires on every change, those made by
/// code too.
class Slider : public Control {
public:
    Event<float> changed;

    float Value() const { return value; }
    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    void SetValue(float newValue);
    void SetValueSilently(float newValue);
    void SetMinValue(float limit);
    void SetMaxValue(float limit);
    Tween TweenValue(float to, float duration);

    void Describe(Fields& fields) override;
    void OnLoaded() override;
    void OnPress(Vec2 point) override;
    void OnDrag(Vec2 point) override;

private:
    float value = 0;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    /// Gets its fill amount from the value.
    Ref<Image> fill;
    /// Is anchored along its parent's width by the value.
    Ref<Node> handle;
    Action onValueChanged;
};

} // namespace hk
