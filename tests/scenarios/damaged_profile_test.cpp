/*
 * Fills the profile with wrong values and checks that the game still starts, gets through its menu
 * and flies a run. One group of cases writes a single damage over the whole list of stored keys;
 * the other finishes the tutorials and then reopens chosen lessons in states where they cannot be
 * carried out. In both, a run with a distance above zero is the proof that nothing got stuck.
 */
#include "engine/core/enum_names.h"
#include "game/data/database.h"
#include "game/data/items_by_time.h"
#include "platform/platform.h"
#include "scenarios/scenario.h"

#include <fmt/format.h>

#include <limits>

namespace hk {
namespace {

using Names = ProfileNames;

// Walks the enumeration itself, so a member added later is damaged too without a change here. A
// member named bounce with the suffix NumUpgrade gives bounceNumUpgrade.
template <class E>
void AddComposed(std::vector<std::string>& keys, std::string_view prefix, std::string_view suffix = {})
{
    for (const E member : EnumValues<E>()) {
        keys.push_back(fmt::format("{}{}{}", prefix, EnumName(member), suffix));
    }
}

// A long value lies in the profile as two halves under separate keys, so spendByWeek becomes
// spendByWeek_lowBits and spendByWeek_highBits. Naming only the plain key would leave the real
// halves undamaged.
void AddLong(std::vector<std::string>& keys, std::string_view key)
{
    keys.push_back(fmt::format("{}_lowBits", key));
    keys.push_back(fmt::format("{}_highBits", key));
}

/// Every key that the game keeps in the profile.
std::vector<std::string> StoredKeys()
{
    // These names are written out by hand. A new key that is not composed below has to be added
    // here, or no case will damage it.
    std::vector<std::string> keys{
        // Currencies, records and progress.
        "coins", "alienCoins", "GamesPlayed", "GamesSessionsFullyCompleted", "MaxDistance", "MaxMapUnlocked",
        "BossDefeated", "BossHealth", "DunekindInGameNumMap", "OverallProgress", "UnlockStats", "UnlockSpecial",
        "UpgradesOwner", "upgradesAvailable", "Char_Skin", "UnlockSkin", "Char_Parachute_Skin", "UnlockParachute",
        "Char_Platform", "UnlockPlatform", "Char_Mechanic", "Char_Mechanic_Unlocked",
        // Tutorials, statistics and milestones.
        "TutorialPendingFromGameplay", "CrashOnPortalCounter", "UA_InterstitialCounter", "UA_VideoRewardCounter",
        "UA_BoostersConsumedCounter", "UA_FirstHitToBoss", "UA_HitEntryPortalStatus", "UA_PassEntryPortalStatus",
        "UA_PassExitPortalStatus", "NumSessionReviveViewWillBeCalled", "UA_FirstOpen", "achievesArray", "timeInGame",
        // The calendar.
        "TournamentName", "TournamentAccepted", "Total_TCI", "Current_TCI", "TournamentRewardClaimed", "RewardsClaimed",
        "OverrideRanking", "DailyClaim", "DailyDateClaim", "DiscountDaily", "RateUsDone", "RateUsDayWindowShown",
        "UserSessions", "idleClaim", "UpgradesUnlockToIdle", "reduceTimeUse", "idleClaimCounter", "buyDunekind",
        "QuestStarted", "QuestFinish",
        // Start-up, settings, services and the developer's switches.
        "DefaultLanguage", "SelectedLanguage", "comicShown", "policyShown", "FirstTime", "allowDataCollection",
        "finishedLogin", "isLogged", "InternetReachable", "MusicOff", "SoundOff", "Test_numberBots",
        "isEnableMultiplayer", "isEnableSpaceshipMinigame", "isEnableSecondSpaceshipMechanic", "isRecordSessionEnable"};
    AddLong(keys, "spendByWeek");
    AddLong(keys, "GameInstalled");
    for (const std::string_view item :
         {ItemsByTime::kGiftVideo, ItemsByTime::kStorePack, ItemsByTime::kIdleGenerator, ItemsByTime::kTobbinRescue}) {
        // The start of a timed item is a long value in two halves, while its duration has one key,
        // so each item adds three.
        AddLong(keys, fmt::format("{}ByTimeStart", item));
        keys.push_back(fmt::format("{}ByTimeDuration", item));
    }
    // The layouts are listed because their numbers are not continuous.
    for (const int layout : {1, 2, 3, 4, 5, 100}) {
        keys.push_back(fmt::format("Portal_{}", layout));
    }
    for (int world = 1; world <= 6; ++world) {
        keys.push_back(fmt::format("Stats_DeathsCounter_World_{}", world));
    }
    AddComposed<Names::Tutorials>(keys, "Tutorial_");
    // With no prefix or suffix, the key is the member's name alone.
    AddComposed<Names::encounters>(keys, "");
    AddComposed<Names::booster>(keys, "");
    for (const std::string_view prefix :
         {"Stats_EnemyHitCounter_", "Stats_MinigameStartedCounter_", "Stats_MinigameFullyCompletedCounter_"}) {
        // The two minigame counters are keyed by the same enumeration as the hits on enemies.
        AddComposed<Names::Enemies>(keys, prefix);
    }
    for (const std::string_view suffix : {"NumUpgrade", "LevelStatus"}) {
        AddComposed<Names::stats>(keys, "", suffix);
        AddComposed<Names::specials>(keys, "", suffix);
    }
    AddComposed<Names::stats>(keys, "Discount_");
    AddComposed<Names::specials>(keys, "Discount_");
    return keys;
}

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct Damage {
    const char* name;
    PrefsValue value;

    // GoogleTest finds this by argument lookup and prints the name in its messages instead of the
    // raw bytes of the struct.
    friend void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }
};

class DamagedProfile : public Scenario, public testing::WithParamInterface<Damage> {};

// Each key gets the same damage; together the cases give every key every kind and every extreme.
TEST_P(DamagedProfile, StartsAndPlays)
{
    Do("get coins");
    for (const std::string& key : StoredKeys()) {
        // The value is stored whatever type the key normally holds, so numbers land where text
        // belongs and text where numbers do. This comes after the first command, so nothing that
        // command writes can cover the damage.
        Prefs().Set(key, GetParam().value);
    }
    // The first round plays on the raw damage. After quitting, the second starts from what the
    // game has saved meanwhile, which catches a bad value that was accepted and written back.
    Do("campaign 1\nmonkey 30");
    Quit();
    const nlohmann::json run = Do("campaign 1")["runs"][0];
    EXPECT_GT(run["distance"], 0) << run;
    // Even the case that stores the smallest integer as the coins must not leave a debt.
    EXPECT_GE(DataBase::GetCoins(), 0);
}

// Both ends of the integer range are here, and a number in text, 99999999999, that is beyond the
// 2147483647 an int can hold. The rubbish is built with an explicit length because it contains a
// zero byte, at which a plain literal would be cut off; the long tail tests sheer size.
INSTANTIATE_TEST_SUITE_P(
    EveryKey, DamagedProfile,
    testing::Values(Damage{"Zero", 0}, Damage{"Seven", 7}, Damage{"Largest", std::numeric_limits<int>::max()},
                    Damage{"Smallest", std::numeric_limits<int>::min()}, Damage{"AFraction", 7.5F},
                    Damage{"Infinite", std::numeric_limits<float>::infinity()},
                    Damage{"NotANumber", std::numeric_limits<float>::quiet_NaN()}, Damage{"Empty", std::string()},
                    Damage{"AWord", std::string("seven")}, Damage{"ANumberInWords", std::string("99999999999")},
                    Damage{"Rubbish", std::string("\xff\xfe,,;{}%s%n\0\xc3", 14) + std::string(100'000, '#')}),
    [](const auto& info) { return info.param.name; });

// A case is a script of commands, one to a line, run on a profile whose tutorials are already
// done.
struct Lesson {
    const char* name;
    /// What is damaged, on a profile past every lesson.
    const char* damage;

    friend void PrintTo(const Lesson& lesson, std::ostream* out) { *out << lesson.name; }
};

class DamagedLesson : public Scenario, public testing::WithParamInterface<Lesson> {};

// A lesson that cannot be carried out must not hold the menu: the hand over a lock, a button that cannot pay.
TEST_P(DamagedLesson, NeverLeavesTheMenuWithNothingToPress)
{
    // The order is essential: skipping marks the lessons as done, and the damage then reopens only
    // those it sets to 0. The other way round, the skip would close them again.
    SkipTutorials();
    Do(GetParam().damage);
    const nlohmann::json run = Do("campaign 1")["runs"][0];
    EXPECT_GT(run["distance"], 0) << run;
}

// Each case reopens a lesson and takes away what it needs or has already done what it teaches. In
// the debt case, for example, the bounce lesson asks for a purchase while the coins stand at
// -1000000.
INSTANTIATE_TEST_SUITE_P(
    Lessons, DamagedLesson,
    testing::Values(
        Lesson{"SpeedStillLocked", "set Tutorial_SelectSpeed 0\nset bounceNumUpgrade 5"},
        Lesson{"BounceAtItsTop", "set Tutorial_BounceUpgrade 0\nset bounceNumUpgrade 99"},
        Lesson{"InDebt", "set Tutorial_BounceUpgrade 0\nset coins -1000000"},
        Lesson{"SpeedBoughtBeforeItsLesson",
               "set Tutorial_SpeedUpgrade 0\nset speedNumUpgrade 30\nset UnlockStats \"bounce,speed,\""},
        Lesson{"MoneyBoughtBeforeItWasChosen", "set Tutorial_SelectMoneySpecial 0"},
        Lesson{"MoneyBoughtBeforeTheSpecialsWereShown", "set Tutorial_SpecialView 0\nset moneyNumUpgrade 3"},
        // The player opens the specials himself, where the lesson's hint waits on the money.
        Lesson{"MoneyAtItsTopBeforeItWasChosen",
               "set Tutorial_SpecialView 0\nset Tutorial_SelectMoneySpecial 0\nset Tutorial_MoneyUpgrade 0\n"
               "set moneyNumUpgrade 20\nuntil view DefaultView\npress SpecialsTab\nwait 0.5\npress money\nwait 0.5"},
        Lesson{"BoosterBoughtBeforeItsLesson", "set Tutorial_AddBoosterSmash 0"},
        Lesson{"GeneratorTaughtButNotRevealed", "set MaxMapUnlocked 2\nset Tutorial_unlockIdleGenerator 0"}),
    [](const auto& info) { return info.param.name; });

// A catalogue whose row has one price has nothing to sell from the first level on, and its lesson must not wait on it.
TEST_F(Scenario, ALessonLeadsToNoUpgradeThatHasNoLevelForSale)
{
    // The pattern replaces the rest of the money row, leaving a single price. It is patched ahead
    // of the commands, so that the game works from the shortened row.
    PatchAsset("CSV/DVH_DataEconomy.csv", "money,.*", "money,100");
    SkipTutorials();
    // The level is set to 0 to show that even an upgrade never bought has nothing for sale here,
    // unlike the earlier case, which reaches its top by level 20.
    Do("set Tutorial_SpecialView 0\nset Tutorial_SelectMoneySpecial 0\nset Tutorial_MoneyUpgrade 0\nset "
       "moneyNumUpgrade 0");
    const nlohmann::json run = Do("campaign 1")["runs"][0];
    EXPECT_GT(run["distance"], 0) << run;
}

} // namespace
} // namespace hk
