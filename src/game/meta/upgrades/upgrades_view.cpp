/*
 * Opens as its base view does, then notes it in the log.
 */
#include "game/meta/upgrades/upgrades_view.h"

#include "engine/prelude.h"

namespace hk {

HK_COMPONENT(UpgradesView);

void UpgradesView::OpenView()
{
    BaseView::OpenView();
    log::Note("Upgrades view open");
}

} // namespace hk
