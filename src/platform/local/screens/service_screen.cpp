/*
 * Takes the input over when the screen is created, asks that takeover for the back key each frame,
 * and ends the screen once however often Close is called.
 */
#include "platform/local/screens/service_screen.h"

#include "engine/prelude.h"

namespace hk {
namespace {

constexpr float kOpeningScale = 0.85F;
constexpr float kOpeningSeconds = 0.25F;

} // namespace

void ServiceScreen::Describe(Fields& fields)
{
    HK_FIELDS(fields, body);
    HK_ACTIONS(fields, Close);
}

void ServiceScreen::OnCreate()
{
    takeover.emplace();
    GetNode().KeepAcrossScenes();
    body->SetLocalScale(kOpeningScale);
    // Unscaled, so that the screen still pops in while the game is halted.
    tween::Scale(*body, 1.0F, kOpeningSeconds).SetEase(Ease::OutBack).SetUnscaled();
}

void ServiceScreen::OnFrame()
{
    if (takeover->BackPressed()) {
        Close();
    }
}

void ServiceScreen::Close()
{
    if (!std::exchange(closed, true)) {
        GetNode().Destroy();
        OnClosed();
    }
}

} // namespace hk
