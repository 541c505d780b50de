#include "game/services/settings_window.h"

namespace hk::settings_window {

void ShowRedeemStatus(bool /*success*/, const std::string& /*textResult*/) {}

bool ShowSignedIn(bool /*signedIn*/)
{
    return false;
}

} // namespace hk::settings_window
