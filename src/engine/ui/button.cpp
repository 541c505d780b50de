/*
 * Passes presses, releases and clicks on to the actions bound in content. A button's press also
 * starts a routine, and IsHeld is true while that runs.
 */
#include "engine/ui/button.h"

#include "engine/content/fields.h"
#include "engine/input/input.h"

namespace hk {

HK_COMPONENT(Button);
HK_COMPONENT(EventTrigger);

void Button::Describe(Fields& fields)
{
    Control::Describe(fields);
    HK_FIELDS(fields, onClick);
}

void Button::OnPress(Vec2 /*point*/)
{
    holding = StartRoutine(WaitForLift());
}

Routine Button::WaitForLift()
{
    // Polls the input rather than waiting for OnRelease, which a control that has become unusable
    // is not sent.
    co_await Until([] { return !Input::Held(); });
}

void Button::OnClick()
{
    onClick.Invoke();
    clicked.Fire();
}

void EventTrigger::Describe(Fields& fields)
{
    Control::Describe(fields);
    HK_FIELDS(fields, onPress, onRelease, onClick);
}

void EventTrigger::OnPress(Vec2 /*point*/)
{
    onPress.Invoke();
}

void EventTrigger::OnRelease()
{
    onRelease.Invoke();
}

void EventTrigger::OnClick()
{
    onClick.Invoke();
}

} // namespace hk
