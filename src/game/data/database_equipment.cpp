/*
 * Stores what the player owns and has equipped, and holds the fixed price tables for boosters,
 * skins and parachutes. Each kind of cosmetic has two entries, the equipped name and a text list
 * of owned names, and equipping does not look at the owned list. Equipped cosmetics are checked
 * against their enum on reading, not on writing. Adding a skin also leads on to the milestone
 * check, and the mechanic in use depends on the running stage as well as on the store.
 */
#include "engine/scene/node.h"
#include "game/data/database.h"
#include "game/data/run_stage.h"
#include "game/data/stored_values.h"
#include "platform/platform.h"

namespace hk {
namespace {

constexpr std::string_view kSkin = "Char_Skin";
constexpr std::string_view kOwnedSkins = "UnlockSkin";
constexpr std::string_view kParachute = "Char_Parachute_Skin";
constexpr std::string_view kOwnedParachutes = "UnlockParachute";
constexpr std::string_view kPlatform = "Char_Platform";
constexpr std::string_view kOwnedPlatforms = "UnlockPlatform";
constexpr std::string_view kMechanic = "Char_Mechanic";
constexpr std::string_view kUnlockedMechanics = "Char_Mechanic_Unlocked";

using PriceRow = std::pair<std::string_view, std::string_view>;

// Prices stay text. These rows hold a single number, while the skin and parachute rows hold two
// fields with a comma between them, so a caller has to take the two kinds apart differently.
constexpr PriceRow kBoosterData[] = {{"cameraBoost", "99"}, {"raquetBoost", "99"}, {"smashBoost", "99"}};

// The keys carry a "Skin_" prefix, unlike the plain "Standard" with which the owned list starts.
constexpr PriceRow kSkinData[] = {
    {"Skin_Standard", "0,0"}, {"Skin_Dolce", "0,499"},   {"Skin_Dino", "0,1799"},
    {"Skin_Spidey", "0,499"}, {"Skin_Pollo", "0,1199"},  {"Skin_Uni", "0,1799"},
    {"Skin_Pika", "0,1199"},  {"Skin_Ferrow", "0,1199"}, {"Skin_Tazzle", "0,1199"},
};

constexpr PriceRow kParachuteData[] = {
    {"Parachute_Amarillo", "0,299"}, {"Parachute_Aqua", "0,299"},    {"Parachute_Rosa", "0,299"},
    {"Parachute_Mexico", "0,799"},   {"Parachute_Rainbow", "0,799"}, {"Parachute_War", "0,799"},
    {"Parachute_Rana", "0,1499"},    {"Parachute_Crab", "0,1499"},   {"Parachute_Pug", "0,1499"},
};

// Compares whole keys, row by row. An unknown key gives nullopt, which keeps it apart from an item
// whose price is zero.
std::optional<std::string> Price(std::span<const PriceRow> table, std::string_view key)
{
    const auto row = std::ranges::find(table, key, &PriceRow::first);
    return row != table.end() ? std::optional<std::string>(row->second) : std::nullopt;
}

/// The stored name if it is one of `E`'s items, and otherwise the first of them.
template <class E>
std::string Equipped(std::string_view key)
{
    // Text that does not parse becomes the first item. The comparison below deals with a name that
    // parses but is no item: NumberofType marks the end of the enum, so that name, too, falls back
    // to the first item.
    const E item = ParseEnum<E>(Prefs().GetString(key)).value_or(E{});
    return std::string(EnumName(item < E::NumberofType ? item : E{}));
}

} // namespace

// The enumerator's name is itself the key, so GetBoost called with that name reads the amount
// changed here and in SpendBooster.
void DataBase::AddABooster(booster type, int amount)
{
    stored::Add(EnumName(type), amount);
}

void DataBase::SpendBooster(booster type)
{
    stored::Subtract(EnumName(type), 1);
}

int DataBase::GetBoost(StoredName nameBoost)
{
    return Prefs().GetInt(nameBoost);
}

// Replaces the amount, where AddABooster and SpendBooster change it by a step.
void DataBase::SetBoost(StoredName nameBoost, int amount)
{
    Prefs().SetInt(nameBoost, amount);
}

std::optional<std::string> DataBase::getBoosterData(StoredName dataKey)
{
    return Price(kBoosterData, dataKey);
}

std::optional<std::string> DataBase::getSkinData(std::string_view dataKey)
{
    return Price(kSkinData, dataKey);
}

std::optional<std::string> DataBase::getParachuteData(std::string_view dataKey)
{
    return Price(kParachuteData, dataKey);
}

std::string DataBase::GetSelectedCharacterSkin()
{
    return Equipped<skins>(kSkin);
}

void DataBase::SetSelectedCharacterSkin(StoredName nameSkin)
{
    Prefs().SetString(kSkin, nameSkin);
}

// A profile without the entry owns the standard skin. The comma at the end belongs to the format,
// since CheckSkinsBoughtCounter counts commas to find the number of skins.
std::string DataBase::GetUnlockSkin()
{
    return Prefs().GetString(kOwnedSkins, "Standard,");
}

void DataBase::SetUnlockSkins(StoredName nameSkin)
{
    Prefs().SetString(kOwnedSkins, stored::Appended(GetUnlockSkin(), nameSkin));
    // Has to come after the list is stored, because the check reads it back through GetUnlockSkin
    // and would otherwise count without the new skin.
    CheckSkinsBoughtCounter();
}

std::string DataBase::GetSelectedParachuteSkin()
{
    return Equipped<parachutes>(kParachute);
}

void DataBase::SetSelectedParachuteSkin(StoredName nameParachute)
{
    Prefs().SetString(kParachute, nameParachute);
}

std::string DataBase::GetUnlockParachute()
{
    return Prefs().GetString(kOwnedParachutes, "Amarillo,");
}

// Uses the same comma-ended format as the skins, but no milestone depends on this list.
void DataBase::SetUnlockParachute(StoredName nameParachute)
{
    Prefs().SetString(kOwnedParachutes, stored::Appended(GetUnlockParachute(), nameParachute));
}

std::string DataBase::GetSelectedCharacterPlatform()
{
    return Equipped<Platforms>(kPlatform);
}

void DataBase::SetSelectedCharacterPlatform(StoredName namePlatform)
{
    Prefs().SetString(kPlatform, namePlatform);
}

std::string DataBase::GetUnlockPlatform()
{
    return Prefs().GetString(kOwnedPlatforms, "LightAircraft,");
}

void DataBase::SetUnlockPlatform(StoredName namePlatform)
{
    Prefs().SetString(kOwnedPlatforms, stored::Appended(GetUnlockPlatform(), namePlatform));
}

// While a stage has challenge mode on, the stored choice is passed over but not erased, so it
// holds again as soon as the mode is off or the stage is gone. A stored name that does not parse
// gives Default.
CharacterMechanic DataBase::CurrentMechanic()
{
    const auto* stage = Node::FindOfType<RunStage>();
    // There may be no RunStage in the scene, so the pointer is tested before the flag is read.
    if (stage != nullptr && stage->isChallengeModeEnable) {
        return CharacterMechanic::Default;
    }
    return ParseEnum<CharacterMechanic>(Prefs().GetString(kMechanic)).value_or(CharacterMechanic::Default);
}

// Takes its answer from CurrentMechanic and not from the store, so the text follows challenge mode
// too.
std::string DataBase::GetCurrentCharacterMechanic()
{
    return std::string(EnumName(CurrentMechanic()));
}

void DataBase::SetCurrentCharacterMechanic(StoredName nameMechanic)
{
    Prefs().SetString(kMechanic, nameMechanic);
}

// The default has no comma at its end, because each added name brings its own in front: adding
// "Bounce" to a new profile would give "Default,Bounce".
std::string DataBase::GetAllCharacterMechanicUnlocked()
{
    return Prefs().GetString(kUnlockedMechanics, "Default");
}

void DataBase::AddUnlockedCharacterMechanic(StoredName nameMechanic)
{
    // Unlike the other lists, this one has its commas between the names.
    Prefs().SetString(kUnlockedMechanics, GetAllCharacterMechanicUnlocked().append(",").append(nameMechanic));
}

// ListHas is used on this list and also on the comma-ended lists of stats and specials, so a
// change to how it splits text has to suit both forms.
bool DataBase::IsCharacterMechanicUnlocked(StoredName nameMechanic)
{
    return stored::ListHas(GetAllCharacterMechanicUnlocked(), nameMechanic);
}

} // namespace hk
