/*
 * Works out what the next step of an upgrade costs and whether the coins cover it. The price of
 * the stored level is split into steps, then the discount is taken off.
 */
#include "game/meta/upgrades/upgrade_prices.h"

#include "game/data/csv_reader.h"
#include "game/data/database.h"

#include <algorithm>
#include <stdexcept>

namespace hk {

std::span<const int> PricesOf(const std::vector<DataUpgrades>& catalogue, std::string_view id)
{
    const auto row = std::find_if(catalogue.begin(), catalogue.end(),
                                  [id](const DataUpgrades& each) { return each.NameUpgrade == id; });
    // An empty row is refused as well, so `StoredLevel` can take 1 from the size and still give a
    // valid index. The span points into the catalogue and lasts only as long as that row is
    // unchanged.
    if (row == catalogue.end() || row->UpgradeLevel.empty()) {
        throw std::runtime_error("the catalogue has no prices for " + std::string(id));
    }
    return row->UpgradeLevel;
}

int StoredLevel(std::string_view id, std::span<const int> prices)
{
    return std::min(DataBase::GetNumUpgrade(id), static_cast<int>(prices.size()) - 1);
}

int StepsAtLevel(int level)
{
    constexpr int kMostSteps = 5;
    // Level 0 takes one step, level 2 three, and level 4 and above five.
    return std::min(level + 1, kMostSteps);
}

int DiscountedPrice(int price, int percent)
{
    constexpr int kWhole = 100;
    // The 64-bit product cannot overflow. The discount is rounded down: 10 percent of 33 takes off
    // 3 and leaves 30.
    return price - static_cast<int>(std::int64_t{price} * std::clamp(percent, 0, kWhole) / kWhole);
}

std::optional<int> NextStepPrice(const std::vector<DataUpgrades>& catalogue, std::string_view id)
{
    const std::span<const int> prices = PricesOf(catalogue, id);
    const int level = StoredLevel(id, prices);
    if (level + 1 >= std::ssize(prices)) {
        return std::nullopt;
    }
    return DiscountedPrice(prices[level] / StepsAtLevel(level), DataBase::getDiscount(id));
}

bool IsAffordable(const std::vector<DataUpgrades>& catalogue, std::string_view id)
{
    const std::optional<int> price = NextStepPrice(catalogue, id);
    return price && DataBase::GetCoins() >= *price;
}

} // namespace hk
