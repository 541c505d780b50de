/*
 * Moves a screen between open and closed, with the last step of an animated close held in
 * `endOfClose`. `BeginClose` stores that step and switches the controls off; `FinishClose` takes
 * it out, switches them on again and runs it. The animation calls `FinishClose` when it ends, but
 * so do `OpenView` and `CloseView`, so a close that is cut short still completes before the node's
 * state changes.
 */
#include "game/screens/base_view.h"

#include "engine/prelude.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/run/game.h"
#include "game/screens/ui_controller.h"
#include "game/screens/ui_tweens.h"
#include "game/services/audio/sfx_manager.h"

namespace hk {
namespace {
constexpr float kDimAlpha = 0.55F;
constexpr float kDimTime = 0.25F;
} // namespace

HK_COMPONENT(BaseView);

void BaseView::Describe(Fields& fields)
{
    HK_ACTIONS(fields, OpenView, CloseView, ButtonAnimation, BackButtonPressed);
}

bool BaseView::IsOpen() const
{
    return GetNode().IsActiveSelf() && !IsClosing();
}

void BaseView::OpenView()
{
    FinishClose();
    GetNode().SetActive(true);
}

void BaseView::CloseView()
{
    FinishClose();
    GetNode().SetActive(false);
}

void BaseView::BackButtonPressed()
{
    if (IsOpen()) {
        Ui().OpenLastView();
    }
}

bool BaseView::BeginClose(std::function<void()> end)
{
    if (!IsOpen()) {
        return false;
    }
    endOfClose = std::move(end);
    SetControlsEnabled(false);
    return true;
}

void BaseView::FinishClose()
{
    // Emptied before it runs, so that a call back into `FinishClose` from `end` finds nothing to
    // do, and `IsClosing` is already false by then.
    if (const std::function<void()> end = std::exchange(endOfClose, nullptr)) {
        SetControlsEnabled(true);
        end();
    }
}

void BaseView::SetControlsEnabled(bool value)
{
    // The group is added on first need, so a view's node doesn't have to come with one.
    auto* group = GetNode().TryGet<InputGroup>();
    (group != nullptr ? *group : GetNode().Add<InputGroup>()).interactable = value;
}

void BaseView::ScaleWindowIn(Node& window, Image& panel)
{
    tween::Fade(panel, kDimAlpha, kDimTime);
    tween::Scale(window, 1.01F, 0.25F).SetDelay(0.2F).SetEase(Ease::OutBack).OnComplete(&window, [&window] {
        tween::Scale(window, 1, 0.1F).SetEase(Ease::OutCirc);
    });
}

void BaseView::WindowAnimation(Node& window, Node& closeButton, Image& panel)
{
    ScaleWindowIn(window, panel);
    Sfx().windowOpenEvent.Post(GetNode());
    tween::Scale(closeButton, 1, 0.1F).SetDelay(0.3F).SetEase(Ease::OutCubic).OnComplete(&closeButton, [&closeButton] {
        tween::PunchScale(closeButton, Vec3(PunchThatFits(closeButton, 0.05F)), 0.1F, 5);
    });
}

void BaseView::CloseAnimationView(Node& window, Image& panel, bool noHaveMoney)
{
    // Kills the tweens first: if the close is cut short, they would otherwise go on changing the
    // scale and alpha set here. Those zeros are also where the next opening starts from.
    const auto end = [this, &window, &panel, noHaveMoney] {
        tween::Kill(window);
        tween::Kill(panel);
        window.SetLocalScale(0);
        panel.color.a = 0;
        if (noHaveMoney) {
            Ui().OpenStoreView();
        }
        GetNode().SetActive(false);
    };
    if (BeginClose(end)) {
        ScaleWindowOut(window, panel, [this] { FinishClose(); });
    }
}

void BaseView::ScaleWindowOut(Node& window, Image& panel, std::function<void()> done)
{
    // The window may still be on its way in.
    tween::Kill(window);
    tween::Kill(panel);

    tween::Fade(panel, 0, kDimTime);
    Sfx().windowCloseEvent.Post(GetNode());
    // It swells before it goes, no further than the screen's edges.
    const float swell = window.LocalScale().x + PunchThatFits(window, 1.15F - window.LocalScale().x);
    // With room on the screen, a window at scale 1 swells by 1.15 - 1 = 0.15 to 1.15, then shrinks
    // to 0. `done` runs after the second tween, not the first.
    tween::Scale(window, swell, 0.1F).SetEase(Ease::OutBack).OnComplete(this, [this, &window, done = std::move(done)] {
        tween::Scale(window, 0, 0.15F).SetEase(Ease::OutCubic).OnComplete(this, done);
    });
}

void BaseView::ButtonAnimation(Button& btn)
{
    PunchAndRewind(btn.GetNode(), -0.15F, 0.3F, 8).SetEase(Ease::InCubic);
    Sfx().buttonEvent.Post(GetNode());
}

} // namespace hk
