#pragma once

#include "engine/scene/component.h"
#include "game/data/profile_names.h"

#include <string_view>

namespace hk {

class Image;
class Toggle;
class UpdatesBehaviour;

/// One upgrade on a tab of the home screen. Choosing it fills the shared card, and its badge tells when the next step
/// can be paid.
class UpgradeButton : public Component {
public:
    void SetChosen(bool chosen);
    /// Updates the discount tag and, unless the upgrade is locked, the badge and the tab's count.
    void EnabledisableNotification();
    /// Follows the toggle: the chosen upgrade wears neither badge nor tag, since the card says it all.
    virtual void hideNotification();
    /// Shows the discount tag exactly when one is pending.
    bool haveDiscount();

    void Describe(Fields& fields) override;

protected:
    virtual std::string_view Id() const = 0;
    virtual bool IsUnlocked() const = 0;
    virtual void ReportToTab(bool isAffordable) = 0;

    /// Reads the level, and returns how many levels there are.
    int ReadLevel();
    void ShowLock(bool locked);
    /// The player has chosen the upgrade that the tutorial pointed at: on to paying for it.
    void CompleteChoiceLesson(ProfileNames::Tutorials step, int coins);
    /// The sound and the motion of being chosen.
    void AnimateChoice();

    Ref<UpdatesBehaviour> cardInformation;
    Ref<Toggle> toggle;
    Ref<Image> picture;
    Ref<Node> lockImage;
    int currentLevel = 0;

private:
    Ref<Node> notificationObject;
    Ref<Node> discountObject;
};

} // namespace hk
