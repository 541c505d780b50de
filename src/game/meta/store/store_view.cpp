/*
 * Opens as `BaseView` does and notes it in the log.
 */
#include "game/meta/store/store_view.h"

#include "engine/prelude.h"

namespace hk {

HK_COMPONENT(StoreView);

void StoreView::OpenView()
{
    BaseView::OpenView();
    log::Note("Store view open");
}

} // namespace hk
