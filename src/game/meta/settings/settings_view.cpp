/*
 * Opens as any `BaseView` does and notes it in the log.
 */
#include "game/meta/settings/settings_view.h"

#include "engine/prelude.h"

namespace hk {

HK_COMPONENT(SettingsView);

void SettingsView::OpenView()
{
    BaseView::OpenView();
    log::Note("Settings view open");
}

} // namespace hk
