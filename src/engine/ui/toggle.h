#pragma once

#include "engine/content/action.h"
#include "engine/core/event.h"
#include "engine/ui/control.h"

namespace hk {

class Toggle;

/// Keeps at most one of its toggles on. The old one fires "off" before the new one fires "on".
class ToggleGroup : public Component {
public:
    void Describe(Fields& fields) override;

private:
    friend class Toggle;

    /// A click on the toggle that is on leaves it on. Code can still switch it off.
    bool keepsChoice = false;
    std::vector<Ref<Toggle>> members;
};

/// A switch that flips when it is clicked. It fires on every change, those made by code too.
class Toggle : public Control {
public:
    Event<bool> changed;

    bool IsOn() const { return isOn; }
    void SetOn(bool value);
    void SetOnSilently(bool value);
    void SetGroup(ToggleGroup* value);

    void Describe(Fields& fields) override;
    void OnLoaded() override;
    void OnClick() override;

private:
    void Set(bool value, bool notify);
    void ShowState();

    bool isOn = false;
    Ref<ToggleGroup> group;
    /// Active while the toggle is on, and while it is off.
    Ref<Node> onMark;
    Ref<Node> offMark;
    Action onValueChanged;
};

} // namespace hk
