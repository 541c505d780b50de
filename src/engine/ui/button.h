#pragma once

#include "engine/content/action.h"
#include "engine/core/event.h"
#include "engine/ui/control.h"

namespace hk {

/// Runs the actions bound in content, then tells its subscribers, when it is clicked.
class Button : public Control {
public:
    Event<> clicked;

    /// The finger came down on it and has not been lifted. Its image darkens meanwhile.
    bool IsHeld() const { return holding.IsRunning(); }

    void Describe(Fields& fields) override;
    void OnPress(Vec2 point) override;
    void OnClick() override;

private:
    static Routine WaitForLift();

    Action onClick;
    RoutineHandle holding;
};

/// Binds actions to each stage of a touch, beside any other control of its node.
class EventTrigger : public Control {
public:
    void Describe(Fields& fields) override;
    void OnPress(Vec2 point) override;
    void OnRelease() override;
    void OnClick() override;

private:
    Action onPress;
    Action onRelease;
    Action onClick;
};

} // namespace hk
