#pragma once

#include "game/screens/base_view.h"

namespace hk {

/// The place of a settings screen inside a run. It has no content, and no scene holds one.
class SettingsView : public BaseView {
public:
    void OpenView() override;
};

} // namespace hk
