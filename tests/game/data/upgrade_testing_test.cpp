/*
 * Feeds one UpgradeTesting row by hand and checks that saving the slider changes an upgrade's
 * level and the overall total by the same amount.
 */
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/data/data_fixture.h"
#include "game/data/upgrade_testing.h"

namespace hk {

using UpgradeTestingTest = DataFixture;

TEST_F(UpgradeTestingTest, SavingMovesTheLevelAndTheTotalTogether)
{
    auto& row = Make<UpgradeTesting>();
    row.txtNameUpgrade = Make<Text>();
    row.sliderUpgrade = Make<Slider>();
    row.sliderUpgrade->SetMaxValue(40);

    row.UpdateData("gauge", "Guage");
    row.SaveChanges();
    // Saving a row with this name must not create a level key.
    EXPECT_FALSE(Prefs().HasKey("gaugeNumUpgrade"));

    Prefs().SetInt("speedNumUpgrade", 2);
    Prefs().SetInt("UpgradesOwner", 10);
    row.UpdateData("speed", "Speed");
    EXPECT_EQ(row.txtNameUpgrade->text, "Speed: 2");
    // The slider is cut to a whole level: 5.9 saves 5, and the total moves by 5 - 2 to 13. Going
    // down to 1 then takes 4 off, leaving 9.
    for (const auto& [slider, level, total] : {std::tuple{5.9F, 5, 13}, {1.0F, 1, 9}}) {
        row.sliderUpgrade->SetValue(slider);
        row.SaveChanges();
        EXPECT_EQ(Prefs().GetInt("speedNumUpgrade"), level);
        EXPECT_EQ(Prefs().GetInt("UpgradesOwner"), total);
    }
}

} // namespace hk
