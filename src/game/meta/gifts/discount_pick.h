// The discounts that a gift card and the daily reward give away.
#pragma once

#include <string>
#include <string_view>

namespace hk {

/// A percentage off the next level of one upgrade.
struct UpgradeDiscount {
    std::string id;
    int percent = 0;

    /// "- 25 %".
    std::string Label() const;
    std::string IconPath() const;
};

/// Draws among the unlocked upgrades that have no discount or, when all have one, among all. Stores nothing.
UpgradeDiscount PickDiscount();

/// Stores the discount and, in the menu, shows the new price.
void GrantDiscount(const UpgradeDiscount& discount);

} // namespace hk
