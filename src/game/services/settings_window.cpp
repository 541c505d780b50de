/*
 * Passes sign-in and redeem results from the services on to the settings window. Both calls look
 * the window up afresh and do nothing to it when the lookup gives null.
 */
#include "game/services/settings_window.h"

#include "game/meta/settings/settings_view_ui.h"
#include "game/run/game_control.h"
#include "game/screens/ui_controller.h"

namespace hk::settings_window {
namespace {

SettingsViewUI* Find()
{
    // The controller is tested first, so `Ui()` is not called without one.
    return Game().uIController ? Ui().SettingsViewUI.Get() : nullptr;
}

} // namespace

void ShowRedeemStatus(bool success, const std::string& textResult)
{
    if (SettingsViewUI* window = Find()) {
        window->StatusRedeem(success, textResult);
    }
}

bool ShowSignedIn(bool signedIn)
{
    SettingsViewUI* window = Find();
    if (window != nullptr) {
        window->ShowSignedIn(signedIn);
    }
    return window != nullptr;
}

} // namespace hk::settings_window
