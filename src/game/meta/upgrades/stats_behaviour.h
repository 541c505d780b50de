#pragma once

#include "game/meta/upgrades/upgrade_button.h"

namespace hk {

class Text;

/// The button of one of the hero's six stats. Each is unlocked by the first level of the one before it.
class StatsBehaviour : public UpgradeButton {
public:
    ProfileNames::stats idStat = ProfileNames::stats::bounce;

    void GetInformationStat();
    void UnlockStat() { SetLocked(false); }
    void LockStat() { SetLocked(true); }
    /// Shows this stat on the card; with `isDefault`, without sound or animation.
    void UpdateCardInformation(bool isDefault);
    void hideNotification() override;
    void unlockAnimation();

    void Describe(Fields& fields) override;

private:
    std::string_view Id() const override { return EnumName(idStat); }
    bool IsUnlocked() const override;
    void ReportToTab(bool isAffordable) override;
    void SetLocked(bool locked);

    Ref<Image> shine;
    /// Its parent is the disc that it stands on.
    Ref<Text> levelText;
    /// The card shows this stat.
    bool isSelect = false;
};

} // namespace hk
