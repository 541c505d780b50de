#pragma once

#include "game/screens/base_view.h"

namespace hk {

/// A bare store screen. The menu's store is `StoreCompleteView`.
class StoreView : public BaseView {
public:
    void OpenView() override;
};

} // namespace hk
