#pragma once

#include "engine/scene/component.h"
#include "game/data/profile_names.h"

#include <string>

namespace hk {

class Slider;
class Text;

/// A row of the developer panel that sets one upgrade's level for free.
class UpgradeTesting : public Component {
public:
    void Describe(Fields& fields) override;

    /// Binds the row to an upgrade and shows its stored level.
    void UpdateData(StoredName upgrade, std::string_view nameUpgrade);
    /// Shows the slider's level without storing it.
    void UpdateNumUpgrade();
    /// Stores the slider's level, and moves the total of bought levels with it.
    void SaveChanges();

    Ref<Text> txtNameUpgrade;
    Ref<Slider> sliderUpgrade;

private:
    void ShowLevel(int level);

    std::string upgradeType;
    std::string nameUPG;
    int lastNumUpgrade = 0;
};

} // namespace hk
