#pragma once

#include "engine/scene/component.h"

#include <functional>

namespace hk {

class Button;
class Image;

/// A screen: a node that is shown by activating it and hidden by deactivating it. It also carries the animations
/// that every window shares.
///
/// A view that has begun to close takes no input, so that a double tap cannot pay or charge twice.
class BaseView : public Component {
public:
    /// The view that going back returns to, or null.
    BaseView* LastView() const { return lastView.Get(); }
    void SetLastView(BaseView* view) { lastView = view; }

    /// Shown, and not on its way out.
    bool IsOpen() const;
    bool IsClosing() const { return static_cast<bool>(endOfClose); }
    /// Ends an animated close at once. Does nothing when none is under way.
    void FinishClose();

    virtual void OpenView();
    /// Dims `panel` and scales the window and its close button in, from the scales that they have.
    virtual void WindowAnimation(Node& window, Node& closeButton, Image& panel);
    virtual void CloseView();
    /// Scales the window out and deactivates the view. With `noHaveMoney` the store opens then.
    virtual void CloseAnimationView(Node& window, Image& panel, bool noHaveMoney);
    virtual void ButtonAnimation(Button& btn);
    virtual void BackButtonPressed();

    void Describe(Fields& fields) override;

protected:
    /// For a view that animates its own close: switches its controls off until `FinishClose`, which runs `end`.
    /// `end` must stop the animation and deactivate the view. False when a close is already under way.
    bool BeginClose(std::function<void()> end);

    /// The silent part of `WindowAnimation`.
    void ScaleWindowIn(Node& window, Image& panel);
    /// The motion and the sound of `CloseAnimationView`, which leave the view open. Calls `done` at their end.
    void ScaleWindowOut(Node& window, Image& panel, std::function<void()> done);

private:
    void SetControlsEnabled(bool value);

    Ref<BaseView> lastView;
    std::function<void()> endOfClose;
};

} // namespace hk
