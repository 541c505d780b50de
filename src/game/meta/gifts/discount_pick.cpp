/*
 * Chooses one unlocked upgrade with a percentage that depends on its level and, as a separate
 * step, stores a discount and refreshes the home screen. PickDiscount only reads the profile, so
 * its result takes effect only through GrantDiscount. Without a home screen the discount is stored
 * and nothing is redrawn.
 */
#include "game/meta/gifts/discount_pick.h"

#include "engine/core/random.h"
#include "game/data/database.h"
#include "game/meta/default_view.h"
#include "game/meta/menu.h"
#include "game/run/game.h"
#include "game/screens/ui_controller.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

namespace hk {
namespace {

constexpr int kLevelsPerStep = 5;
/// Beyond the last step there is no discount.
constexpr std::array kPercentByStep{20, 25, 30, 35, 40};

std::vector<std::string> UnlockedUpgrades()
{
    std::vector<std::string> ids;
    // The lists are joined without a separator, so the first must end in its own comma; otherwise
    // its last id and the next list's first would merge into a name that neither enum knows.
    std::istringstream list(DataBase::GetUnlockSpecial() + DataBase::GetUnlockStats());
    for (std::string id; std::getline(list, id, ',');) {
        if (ParseEnum<DataBase::specials>(id) || ParseEnum<DataBase::stats>(id)) {
            ids.push_back(id);
        }
    }
    // Only a damaged profile has none.
    if (ids.empty()) {
        ids.emplace_back(EnumName(DataBase::stats::bounce));
    }
    return ids;
}

} // namespace

std::string UpgradeDiscount::Label() const
{
    return fmt::format("- {} %", percent);
}

std::string UpgradeDiscount::IconPath() const
{
    return "Upgrades/IconUpgrades/Icon" + id;
}

UpgradeDiscount PickDiscount()
{
    std::vector<std::string> ids = UnlockedUpgrades();
    const auto hasDiscount = [](const std::string& id) { return DataBase::getDiscount(id) > 0; };
    if (!std::ranges::all_of(ids, hasDiscount)) {
        // Runs only when at least one upgrade has no discount, so the list cannot become empty
        // before the draw.
        std::erase_if(ids, hasDiscount);
    }
    const std::string& id = ids[Rng().Int(0, static_cast<int>(ids.size()))];
    // Level 12 gives step 2 and 30 percent, level 24 gives step 4 and 40, and level 25 gives step
    // 5, past the table, and so 0.
    const std::size_t step = DataBase::GetNumUpgrade(id) / kLevelsPerStep;
    return {id, step < kPercentByStep.size() ? kPercentByStep[step] : 0};
}

void GrantDiscount(const UpgradeDiscount& discount)
{
    DataBase::addDiscount(discount.id, discount.percent);
    if (!Ui().DefaultView) {
        return;
    }
    if (discount.id == EnumName(DataBase::stats::bounce)) {
        Home().DefaultState(/*isDefault=*/true);
    } else if (discount.id == EnumName(DataBase::specials::bomb)) {
        Home().DefaultSpecial();
    }
    Home().refreshNotifications();
    Home().RefreshCard();
}

} // namespace hk
