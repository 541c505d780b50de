/*
 * Edits one upgrade's level through a slider. UpdateData must come first: it binds the row and
 * keeps the stored level in lastNumUpgrade, against which SaveChanges measures the slider. Moving
 * the slider only redraws the text.
 */
#include "game/data/upgrade_testing.h"

#include "engine/content/fields.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/data/database.h"

#include <fmt/format.h>

namespace hk {

HK_COMPONENT(UpgradeTesting);

void UpgradeTesting::Describe(Fields& fields)
{
    HK_FIELDS(fields, txtNameUpgrade, sliderUpgrade);
    HK_ACTIONS(fields, UpdateNumUpgrade, SaveChanges);
}

void UpgradeTesting::UpdateData(StoredName upgrade, std::string_view nameUpgrade)
{
    upgradeType = upgrade;
    nameUPG = nameUpgrade;
    lastNumUpgrade = DataBase::GetNumUpgrade(upgrade);
    sliderUpgrade->SetValue(static_cast<float>(lastNumUpgrade));
    ShowLevel(lastNumUpgrade);
}

void UpgradeTesting::UpdateNumUpgrade()
{
    ShowLevel(ToInt(sliderUpgrade->Value()));
}

void UpgradeTesting::SaveChanges()
{
    const int level = ToInt(sliderUpgrade->Value());
    if (level != lastNumUpgrade) {
        DataBase::SetNumUpgrade(upgradeType, level);
        // The total moves by the difference: going from level 3 to 5 passes 2, and from 5 to 1
        // passes -4.
        DataBase::TestingSetUpgradesOwner(level - lastNumUpgrade);
        // The new level becomes the baseline, so saving again without moving the slider does
        // nothing.
        lastNumUpgrade = level;
    }
}

void UpgradeTesting::ShowLevel(int level)
{
    txtNameUpgrade->text = fmt::format("{}: {}", nameUPG, level);
}

} // namespace hk
