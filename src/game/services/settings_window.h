#pragma once

#include <string>

/// What the services tell the settings window. Outside the menu there is none, and nothing happens.
namespace hk::settings_window {

void ShowRedeemStatus(bool success, const std::string& textResult);
/// Relabels the sign-in button. False when there is no window.
bool ShowSignedIn(bool signedIn);

} // namespace hk::settings_window
