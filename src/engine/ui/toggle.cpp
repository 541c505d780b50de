/*
 * Flips a switch, shows its mark and, when turned on, switches off the others of its group. Clicks
 * and code meet in Set, and SetGroup keeps the group's member list in step.
 */
#include "engine/ui/toggle.h"

#include "engine/content/fields.h"

namespace hk {

HK_COMPONENT(Toggle);
HK_COMPONENT(ToggleGroup);

void ToggleGroup::Describe(Fields& fields)
{
    HK_FIELDS(fields, keepsChoice);
}

void Toggle::Describe(Fields& fields)
{
    Control::Describe(fields);
    HK_FIELDS(fields, isOn, group, onMark, offMark, onValueChanged);
}

void Toggle::OnLoaded()
{
    // Content names the group but does not fill its member list, so the toggle enters itself here.
    SetGroup(group.Get());
    ShowState();
}

void Toggle::OnClick()
{
    SetOn(!isOn || (group && group->keepsChoice));
}

void Toggle::SetOn(bool value)
{
    Set(value, /*notify=*/true);
}

void Toggle::SetOnSilently(bool value)
{
    Set(value, /*notify=*/false);
}

void Toggle::SetGroup(ToggleGroup* value)
{
    if (group) {
        std::erase(group->members, Ref(this));
    }
    group = value;
    if (group) {
        group->members.emplace_back(this);
    }
}

void Toggle::Set(bool value, bool notify)
{
    // The new state is stored before any handler runs, so a handler that sets the same value again
    // returns here.
    if (std::exchange(isOn, value) == value) {
        return;
    }
    if (value && group) {
        // Walks a copy, because a handler may call SetGroup and change the list meanwhile.
        for (const Ref<Toggle>& other : std::vector(group->members)) {
            if (other && other.Get() != this) {
                other->Set(false, notify);
            }
        }
    }
    ShowState();
    if (notify) {
        onValueChanged.Invoke(Data::Scalar(value ? "true" : "false", {}));
        changed.Fire(value);
    }
}

void Toggle::ShowState()
{
    if (onMark) {
        onMark->SetActive(isOn);
    }
    if (offMark) {
        offMark->SetActive(!isOn);
    }
}

} // namespace hk
