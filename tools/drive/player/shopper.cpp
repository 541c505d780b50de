#include "drive/player/shopper.h"

#include "game/data/database.h"
#include "game/meta/default_view.h"
#include "game/meta/menu.h"
#include "game/meta/upgrades/upgrade_prices.h"

#include <algorithm>

namespace hk {
namespace {

/// What a level of each upgrade is worth to him, against one of luck.
const std::map<std::string, float> kWorth{
    {"speed", 3},     {"coins", 2},      {"shield", 1.5F},    {"bounce", 1},      {"luck", 1},
    {"bomb", 1},      {"rainbow", 1},    {"money", 0.8F},     {"gauge", 0.6F},    {"wingsuit", 0.4F},
    {"spider", 0.4F}, {"jetPack", 0.4F}, {"spaceship", 0.4F}, {"airplane", 0.4F},
};
/// The first level of a stat unlocks the next stat, and that of a special satisfies his curiosity.
constexpr float kWorthOfFirstLevel = 3;
constexpr double kCardTime = 0.6;

struct Offer {
    std::string id;
    bool isStat = false;
    int stepPrice = 0;
    float value = 0;
};

/// The upgrades that are unlocked and not at their top, the best value first.
std::vector<Offer> Offers()
{
    std::vector<Offer> offers;
    for (const auto& [id, worth] : kWorth) {
        const std::span<const int> prices = PricesOf(Home().upgradesInformation, id);
        const int level = StoredLevel(id, prices);
        const bool isStat = DataBase::isUnlockStat(id);
        if ((isStat || DataBase::isUnlockSpecial(id)) && level + 1 < std::ssize(prices)) {
            offers.push_back({id, isStat, prices[level] / StepsAtLevel(level),
                              (level == 0 ? kWorthOfFirstLevel : worth) / static_cast<float>(prices[level])});
        }
    }
    std::ranges::stable_sort(offers, std::greater(), &Offer::value);
    return offers;
}

bool Pay(Rehearsal& game, const Offer& offer, std::string& onCard)
{
    if (std::exchange(onCard, offer.id) != offer.id) {
        // The tab that is open and the upgrade that is selected may take no press.
        for (const std::string& name : {std::string(offer.isStat ? "PlayerTab" : "SpecialsTab"),
                                        (offer.isStat ? "Stats/" : "Specials/") + offer.id}) {
            game.Press(name);
            game.Wait(kCardTime);
        }
    }
    // A damaged profile may hold more steps than a level has, which the next payment settles: any change is a payment.
    const auto progress = [&offer] {
        return std::pair{DataBase::GetNumUpgrade(offer.id), DataBase::GetLevelStatus(offer.id)};
    };
    const auto before = progress();
    game.Press("Upgrade");
    game.Wait(kCardTime);
    return progress() != before;
}

} // namespace

std::map<std::string, int> PaymentsMade()
{
    std::map<std::string, int> payments;
    for (const auto& [id, worth] : kWorth) {
        constexpr int kBeyondAnyTop = 1000;
        payments[id] = DataBase::GetLevelStatus(id);
        for (int level = 0; level < std::min(DataBase::GetNumUpgrade(id), kBeyondAnyTop); ++level) {
            payments[id] += StepsAtLevel(level);
        }
    }
    return payments;
}

bool BuyUpgrades(Rehearsal& game)
{
    std::string onCard;
    while (true) {
        const std::vector<Offer> offers = Offers();
        const auto choice =
            std::ranges::find_if(offers, [](const Offer& offer) { return offer.stepPrice <= DataBase::GetCoins(); });
        if (choice == offers.end() || (choice != offers.begin() && !onCard.empty())) {
            return true;
        }
        if (!Pay(game, *choice, onCard)) {
            return false;
        }
    }
}

} // namespace hk
