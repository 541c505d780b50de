#pragma once

#include "game/screens/base_view.h"

namespace hk {

/// A screen of its own for the upgrades. The menu keeps them on its home screen instead.
class UpgradesView : public BaseView {
public:
    void OpenView() override;
};

} // namespace hk
