#pragma once

#include "game/meta/upgrades/upgrade_button.h"

namespace hk {

class Slider;

/// The button of one of the eight specials, with a bar for its level.
class SpecialsBehaviour : public UpgradeButton {
public:
    void GetInformationSpecial();
    void UnlockSpecial() { ShowLock(false); }
    void LockSpecial() { ShowLock(true); }
    /// Shows this special on the card, unless it is locked or there already.
    void UpdateCardInformation();

    void Describe(Fields& fields) override;

private:
    std::string_view Id() const override { return EnumName(idSpecial); }
    bool IsUnlocked() const override;
    void ReportToTab(bool isAffordable) override;
    void UpdateSlider();

    ProfileNames::specials idSpecial = ProfileNames::specials::bomb;
    Ref<Slider> levelSlider;
    int numberleves = 1;
};

} // namespace hk
