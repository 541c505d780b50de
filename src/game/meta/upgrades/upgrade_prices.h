// What an upgrade costs. Each level is paid in one to five equal steps.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace hk {

struct DataUpgrades;

/// The full price of the next level, at each level; the last belongs to the top level. Throws for an unknown upgrade.
std::span<const int> PricesOf(const std::vector<DataUpgrades>& catalogue, std::string_view id);
/// The stored level, counted from 0, and never beyond the top.
int StoredLevel(std::string_view id, std::span<const int> prices);

int StepsAtLevel(int level);
int DiscountedPrice(int price, int percent);

/// What the next step costs, less a pending discount. Nothing is for sale at the top level.
std::optional<int> NextStepPrice(const std::vector<DataUpgrades>& catalogue, std::string_view id);
/// Whether the coins pay for the next step. This decides every badge, count and reminder, and the card's button.
bool IsAffordable(const std::vector<DataUpgrades>& catalogue, std::string_view id);

} // namespace hk
