/*
 * Stores the levels, payments, discounts and unlocked names of the upgrades. Each upgrade has its
 * own keys, made from its name, while one further entry counts the levels bought over all of them.
 * SetNumUpgrade does not touch that total, so SetUpgradesOwner has to be called as well, or the
 * special levels that CheckUpgradesCounter derives from the two come out wrong.
 */
#include "game/data/database.h"
#include "game/data/stored_values.h"
#include "platform/platform.h"

#include <fmt/format.h>

namespace hk {
namespace {

constexpr std::string_view kUnlockedStats = "UnlockStats";
constexpr std::string_view kUnlockedSpecials = "UnlockSpecial";
constexpr std::string_view kLevelsBought = "UpgradesOwner";
constexpr std::string_view kUpgradesAvailable = "upgradesAvailable";

// "bounce" gives "bounceNumUpgrade". Levels already saved are found only as long as this pattern
// stays the same.
std::string LevelKey(std::string_view upgrade)
{
    return fmt::format("{}NumUpgrade", upgrade);
}

std::string PaymentsKey(std::string_view upgrade)
{
    return fmt::format("{}LevelStatus", upgrade);
}

std::string DiscountKey(std::string_view upgrade)
{
    return fmt::format("Discount_{}", upgrade);
}

} // namespace

int DataBase::GetNumUpgrade(StoredName upgradeType)
{
    return stored::Count(LevelKey(upgradeType));
}

void DataBase::SetNumUpgrade(StoredName upgradeType, int numUpgrade)
{
    Prefs().SetInt(LevelKey(upgradeType), numUpgrade);
}

int DataBase::GetLevelStatus(StoredName upgradeType)
{
    return stored::Count(PaymentsKey(upgradeType));
}

void DataBase::SetLevelStatus(StoredName upgradeType, int numUpgrade)
{
    Prefs().SetInt(PaymentsKey(upgradeType), numUpgrade);
}

void DataBase::addDiscount(StoredName name, int discount)
{
    Prefs().SetInt(DiscountKey(name), discount);
}

// The upper limit applies on reading, so a stored 150 comes back as 100.
int DataBase::getDiscount(StoredName name)
{
    return std::min(100, stored::Count(DiscountKey(name)));
}

// Stores a zero and keeps the key, after which getDiscount gives 0.
void DataBase::usedDiscount(StoredName name)
{
    addDiscount(name, 0);
}

std::string DataBase::GetUnlockStats()
{
    return Prefs().GetString(kUnlockedStats, "bounce,");
}

bool DataBase::isUnlockStat(StoredName statName)
{
    return stored::ListHas(GetUnlockStats(), statName);
}

// The test keeps a name from being listed twice. The first addition also writes the default
// "bounce," into the store, and from then on the stored text alone decides what is unlocked.
void DataBase::AddUnlockStats(StoredName statName)
{
    if (!isUnlockStat(statName)) {
        Prefs().SetString(kUnlockedStats, stored::Appended(GetUnlockStats(), statName));
    }
}

// These three specials are open from the start. Changing the default does not reach a profile that
// has already stored a list.
std::string DataBase::GetUnlockSpecial()
{
    return Prefs().GetString(kUnlockedSpecials, "bomb,money,rainbow,");
}

bool DataBase::isUnlockSpecial(StoredName specialName)
{
    return stored::ListHas(GetUnlockSpecial(), specialName);
}

void DataBase::AddUnlockSpecials(StoredName specialName)
{
    if (!isUnlockSpecial(specialName)) {
        Prefs().SetString(kUnlockedSpecials, stored::Appended(GetUnlockSpecial(), specialName));
    }
}

int DataBase::GetUpgradesOwner()
{
    return stored::Count(kLevelsBought);
}

void DataBase::SetUpgradesOwner()
{
    stored::Increase(kLevelsBought);
}

// Adds to the total and does not replace it, and the levels of the single upgrades stay as they
// are.
void DataBase::TestingSetUpgradesOwner(int numUpgrades)
{
    stored::Add(kLevelsBought, numUpgrades);
}

int DataBase::GetUpgradesAvailable()
{
    return stored::Count(kUpgradesAvailable);
}

void DataBase::SetUpgradesAvailable(int count)
{
    Prefs().SetInt(kUpgradesAvailable, count);
}

} // namespace hk
