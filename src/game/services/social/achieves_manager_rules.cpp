// Which circumstance sets which flag. The flags are stored by position, so their numbers never change.
#include "engine/core/log.h"
#include "game/services/social/achieves_manager.h"

#include <array>

namespace hk {

/// Three flags in a row. Only the one whose range holds the count is set.
struct AchievesManager::Tiers {
    std::string_view type;
    int firstFlag;
    // Must ascend, because `ApplyTiers` searches them with `upper_bound`.
    std::array<int, 3> thresholds;
};

// The rules do not exclude each other, so one call can unlock several flags, in the order of the
// list. Repeating a rule that already held is harmless, as `Unlock` returns early on a set flag.
void AchievesManager::Apply(std::initializer_list<Rule> rules)
{
    for (const Rule& rule : rules) {
        if (rule.holds) {
            Unlock(rule.flag);
        }
    }
}

void AchievesManager::ApplyTiers(const Tiers& tiers, int count)
{
    // Counts the thresholds that are not above the count. With 50, 150 and 450 from flag 0, a
    // count of 49 gives 0 and sets nothing, 50 gives 1 and sets flag 0, and 200 gives 2 and sets
    // flag 1. A count that jumps from 40 to 200 therefore leaves flag 0 unset.
    const auto reached = std::ranges::upper_bound(tiers.thresholds, count) - tiers.thresholds.begin();
    if (reached > 0) {
        Unlock(tiers.firstFlag + static_cast<int>(reached) - 1);
    }
}

void AchievesManager::killEnemies(int kills, std::string_view type, std::string_view explosion)
{
    static constexpr auto kTiers = std::to_array<Tiers>({
        {"morado", 0, {50, 150, 450}},
        {"volador", 3, {15, 45, 135}},
        {"boomster", 6, {20, 60, 180}},
        {"arcoiris", 9, {25, 75, 225}},
        {"jackbilletes", 12, {30, 90, 270}},
    });
    // Tested after the blasts, so that their achievements are reported first.
    static constexpr auto kBiterTiers = std::to_array<Tiers>({
        {"mordelon", 22, {40, 120, 360}},
        {"mordelonesplateados", 25, {20, 60, 180}},
        {"mordelonesrey", 28, {10, 30, 90}},
    });
    // Types are matched by their whole name, and one that is not in the table unlocks no tier.
    if (const auto* tiers = std::ranges::find(kTiers, type, &Tiers::type); tiers != kTiers.end()) {
        ApplyTiers(*tiers, kills);
    }
    const bool bombed = explosion == "boomster";
    // These depend on the blast alone, not on the number of kills. A "mordelon" killed by a
    // "boomster" as the 40th sets 15 here and then 22 from the biter tiers.
    Apply({
        {bombed && type == "mordelon", 15},
        {bombed && type == "jackbilletes", 16},
        {bombed && type == "arcoiris", 17},
        {explosion == "arcoiris" && type == "volador", 18},
    });
    consecutive = type;
    if (const auto* tiers = std::ranges::find(kBiterTiers, type, &Tiers::type); tiers != kBiterTiers.end()) {
        ApplyTiers(*tiers, kills);
    }
}

// The plain name and the one ending in "Game" are separate rows with their own flags, so 30 times
// "gwen" sets 37, but 30 times "gwenGame" sets 41.
void AchievesManager::minigamesFunction(int times, std::string_view type)
{
    static constexpr auto kTiers = std::to_array<Tiers>({
        {"wingsuit", 31, {30, 60, 90}},
        {"wingsuitGame", 34, {10, 30, 45}},
        {"gwen", 37, {30, 60, 90}},
        {"gwenGame", 40, {10, 30, 45}},
        {"jetPack", 43, {20, 40, 60}},
        {"jetPackGame", 46, {10, 20, 30}},
        {"strangeShip", 49, {10, 20, 30}},
        {"strangeShipGame", 52, {10, 20, 30}},
        {"aircraft", 55, {10, 20, 30}},
        {"aircraftGame", 58, {5, 10, 15}},
    });
    log::Note("Minigame achievements: {} {}", type, times);
    if (const auto* tiers = std::ranges::find(kTiers, type, &Tiers::type); tiers != kTiers.end()) {
        ApplyTiers(*tiers, times);
    }
}

void AchievesManager::smashPower(int count, bool booster, bool mordelon)
{
    // The counts are compared for equality, so a caller has to pass through 7, 10 or 1 exactly; a
    // booster smash of 11 sets nothing.
    Apply({
        {count == 7 && !booster, 61},
        {count == 10 && booster, 62},
        {count == 1 && mordelon, 63},
    });
}

void AchievesManager::portal(int portalnumber, bool minigame, int speed, std::string_view height, int voladores,
                             bool rainbow)
{
    const bool inClouds = height == "nubes";
    // The speed bands include their lower end and exclude the upper one, so 100 sets 71 and not
    // 70. From 200 on, speed counts only in a minigame. Portal 3 at speed 120 in "nubes" with 3
    // voladores, outside a minigame and without the rainbow, sets 66, 71, 76 and 77 together.
    Apply({
        {portalnumber == 1, 64},
        {portalnumber == 2, 65},
        {portalnumber == 3, 66},
        {portalnumber == 4, 67},
        {portalnumber == 5, 68},
        {speed >= 50 && speed < 100, 70},
        {speed >= 100 && speed < 150, 71},
        {speed >= 150 && speed < 200, 72},
        {speed >= 200 && minigame, 73},
        {height == "8", 74},
        {height == "16", 75},
        {inClouds, 76},
        {inClouds && voladores == 3, 77},
        {inClouds && rainbow, 78},
        {inClouds && minigame, 79},
    });
}

void AchievesManager::deaths(int times, int world, bool portal, int sharpteeth, std::string_view hit, int played)
{
    // Each world asks for its own exact number of deaths: 20 in world 2 sets 81, while 21 sets
    // nothing there. The portal, sharpteeth and hit rules are tested independently of the world.
    Apply({
        {times == 10 && world == 1, 80},
        {times == 20 && world == 2, 81},
        {times == 30 && world == 3, 82},
        {times == 40 && world == 4, 83},
        {times == 50 && world == 5, 84},
        {times == 5 && portal, 85},
        {sharpteeth == 1, 86},
        {hit == "portal", 88},
        {hit == "burbujas", 89},
        {hit == "salida", 90},
    });
    // The type can stay empty, since `ApplyTiers` reads only the flag and the thresholds. 100
    // games played set 92.
    ApplyTiers({.firstFlag = 91, .thresholds = {10, 100, 1000}}, played);
}

void AchievesManager::upgrades(int level, bool player, bool specials, int times, std::string_view skilltype)
{
    log::Note("en el upgrades con el level en: {}", level);
    // The level goes by ranges, so 40 to 149 set 95, but the skill rules below need `times` to be
    // exactly 5.
    ApplyTiers({.firstFlag = 94, .thresholds = {10, 40, 150}}, level);
    Apply({
        {player, 97},
        {specials, 98},
        {times == 5 && skilltype == "speed", 99},
        {times == 5 && skilltype == "bounce", 100},
        {times == 5 && skilltype == "wingsuit", 101},
    });
}

void AchievesManager::socialAchives(bool connect, std::string_view platform, bool sharegame, bool sharescore)
{
    const bool news = platform == "facebook";
    const bool gallery = platform == "instagram";
    // The platform must match as well as the action, so connecting to any platform other than
    // "facebook" sets nothing.
    Apply({
        {connect && news, 102},
        {sharegame && news, 103},
        {sharegame && gallery, 104},
        {sharescore && news, 105},
        {sharescore && gallery, 106},
    });
}

void AchievesManager::skins(std::string_view quantity, std::string_view type)
{
    // The quantity is text, not a number: only "1" and "all" have rules.
    Apply({
        {quantity == "1" && type == "traje", 107},
        {quantity == "1" && type == "paracaidas", 108},
        {quantity == "1" && type == "aeronave", 109},
        {quantity == "all" && type == "traje", 110},
        {quantity == "all" && type == "paracaidas", 111},
        {quantity == "all" && type == "aeronave", 112},
    });
}

void AchievesManager::dunekindAchieves(int q, std::string_view type, std::string_view dunekind, bool descuento)
{
    // Has to be compared before the next line overwrites the remembered name. A second "booster"
    // or "oro" counts only when the call just before, whatever its type, named the same dunekind.
    same = dunekind == samedunekind;
    samedunekind = dunekind;
    Apply({
        {q == 1 && type == "booster", 113},
        {q == 2 && type == "booster" && same, 114},
        {q == 1 && type == "oro", 115},
        {q == 2 && type == "oro" && same, 116},
        {descuento, 117},
    });
}

void AchievesManager::boostersFunction(int kills, int points, bool portal, std::string_view potenciador, bool all)
{
    // Kills and points are lower limits here, so overshooting still unlocks, but each is tied to
    // its own potenciador.
    Apply({
        {kills >= 50 && potenciador == "infinitesmash", 118},
        {points >= 100'000 && potenciador == "envivo", 119},
        {portal && potenciador == "golpesuerte", 120},
        {all, 121},
    });
}

} // namespace hk
