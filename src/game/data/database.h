#pragma once

#include "engine/scene/component.h"
#include "game/data/profile_names.h"
#include "platform/date_time.h"
#include "platform/user_locale.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hk {

struct Data;

/// The player's profile behind typed accessors, and the texts in the player's language.
///
/// Every accessor goes straight to the store: other code reads and writes the same keys, so nothing may be cached.
/// Only the choice of text table belongs to an instance. Sums saturate, balances may go below zero, and a damaged
/// value reads as the nearest one that makes sense.
class DataBase : public Component, public ProfileNames {
public:
    // Texts.

    void OnCreate() override { updateLang(); }
    /// Empty for a key that the table lacks.
    std::string getInGameText(std::string_view dataKey) const;
    /// The language picked in the settings or, failing that, the device's.
    static SystemLanguage ReturnLanguage();
    /// Stores an entry of the language menu as the player's pick. It shows from the next `updateLang` on.
    static void SelectLanguage(int menuEntry);
    void updateLang();

    SystemLanguage osLang = SystemLanguage::English;

    // Currencies.

    static int GetCoins();
    static void SetCoins(int amount);
    static void AddCoins(int amount);
    static void spendCoins(int cost);
    static int GetAlienCoins();
    static void SetAlienCoins(int amount);
    static void AddAlienCoins(int amount);
    static void SpendAlienCoins(int cost);
    /// While this is not zero, no interstitial is shown.
    static std::int64_t GetSpendByWeek();
    static void SetSpendBuyWeek(std::int64_t count);

    // Records.

    /// Runs launched.
    static int GetGamesPlayed();
    static void IncreaseGamesPlayed();
    /// Runs finished.
    static int GetGamesSessionsFullyCompleted();
    static void IncreaseGamesSessionsFullyCompleted();
    static int GetMaxDistance();
    /// Does nothing unless the distance beats the record.
    static void SetMaxDistance(int newDistance);
    /// From 1 to 6, the final stage.
    static int GetMaxMapUnlocked();
    /// Never lowers it.
    static void SetMaxMapUnlocked(int newNumMap);
    static bool IsBossDefeated();
    static void SetBossDefeated();
    static int GetBossHealth();
    static constexpr int GetInitialBossHealth() { return 5; }
    static int GetDunekindInGameNumMap();
    static void SetDunekindInGameNumMap(int dunekindMap);
    /// The percentage of all upgrade levels and cosmetics that has been bought.
    static int overalProgress();

    /// Erases every stored key, the settings too.
    static void DeleteAllPrefs();
    /// Seeds the currencies and boosters that are not stored yet.
    static void CreateDefaultPrefs();

    // Upgrades, named by a member of `stats` or `specials`.

    /// Never negative, but a damaged profile can hold a level beyond the catalogue's last.
    static int GetNumUpgrade(StoredName upgradeType);
    static void SetNumUpgrade(StoredName upgradeType, int numUpgrade);
    /// The part-payments made towards the next level.
    static int GetLevelStatus(StoredName upgradeType);
    static void SetLevelStatus(StoredName upgradeType, int numUpgrade);
    /// Replaces the discount, a percentage.
    static void addDiscount(StoredName name, int discount);
    static int getDiscount(StoredName name);
    static void usedDiscount(StoredName name);
    static std::string GetUnlockStats();
    static bool isUnlockStat(StoredName statName);
    static void AddUnlockStats(StoredName statName);
    static std::string GetUnlockSpecial();
    static bool isUnlockSpecial(StoredName specialName);
    static void AddUnlockSpecials(StoredName specialName);
    /// The levels bought, of all upgrades together.
    static int GetUpgradesOwner();
    /// Counts one more level.
    static void SetUpgradesOwner();
    static void TestingSetUpgradesOwner(int numUpgrades);
    static int GetUpgradesAvailable();
    static void SetUpgradesAvailable(int count);
    /// Reports the milestone, if any, of the stats' or else the specials' levels. Count the new level first.
    static void CheckUpgradesCounter(bool checkPlayerUpgrades);

    // Boosters, cosmetics and the hold mechanic. An equipped name that the game does not know reads as the default.

    static void AddABooster(booster type, int amount);
    static void SpendBooster(booster type);
    static int GetBoost(StoredName nameBoost);
    static void SetBoost(StoredName nameBoost, int amount);
    /// The price in alien coins.
    static std::optional<std::string> getBoosterData(StoredName dataKey);
    /// "icon type,price" for "Skin_" and an id. Icon type 0 is alien coins.
    static std::optional<std::string> getSkinData(std::string_view dataKey);
    /// The same for "Parachute_" and an id.
    static std::optional<std::string> getParachuteData(std::string_view dataKey);
    static std::string GetSelectedCharacterSkin();
    static void SetSelectedCharacterSkin(StoredName nameSkin);
    static std::string GetUnlockSkin();
    static void SetUnlockSkins(StoredName nameSkin);
    static std::string GetSelectedParachuteSkin();
    static void SetSelectedParachuteSkin(StoredName nameParachute);
    static std::string GetUnlockParachute();
    static void SetUnlockParachute(StoredName nameParachute);
    static std::string GetSelectedCharacterPlatform();
    static void SetSelectedCharacterPlatform(StoredName namePlatform);
    static std::string GetUnlockPlatform();
    static void SetUnlockPlatform(StoredName namePlatform);
    /// Always `Default` in challenge mode.
    static CharacterMechanic CurrentMechanic();
    /// The name of `CurrentMechanic`.
    static std::string GetCurrentCharacterMechanic();
    static void SetCurrentCharacterMechanic(StoredName nameMechanic);
    static std::string GetAllCharacterMechanicUnlocked();
    static void AddUnlockedCharacterMechanic(StoredName nameMechanic);
    static bool IsCharacterMechanicUnlocked(StoredName nameMechanic);

    // Tutorials and first meetings.

    static bool IsTutorialDone(StoredName nameTutorial);
    /// Stores a step as done and reports it, unless it is done already.
    static void SetTutorialDone(Tutorials nameTutorial);
    static constexpr Tutorials GetLastMandatoryTutorial() { return Tutorials::SpecialPlay; }
    /// The next step must be played in a run, so the game starts there and not in the menu.
    static bool IsTutorialPendingFromGameplay();
    static void SetTutorialPendingFromGamePlay(bool pending);
    /// Sets the pending flag from the first forced step that is not done.
    static void CheckMandatoryTutorialsAreDone();
    static int GetEncounter(encounters type);
    static void SetEncounter(encounters type, int amount);
    static void ValidateEncounters(encounters type);

    // Lifetime statistics, named by a member of `Enemies`.

    static int GetEnemyHitCounter(StoredName enemyName);
    static void SetEnemyHitCounter(StoredName enemyName, int newValue);
    static int GetMinigameStartedCounter(StoredName enemyName);
    static void SetMinigameStartedCounter(StoredName enemyName, int newValue);
    static int GetMinigameFullyCompletedCounter(StoredName enemyName);
    static void SetMinigameFullyCompletedCounter(StoredName enemyName, int newValue);
    static int GetWorldDeathsCounter(int numWorld);
    static void IncreaseWorldDeathsCounter(int numWorld);
    static int GetCrashOnPortalCounter();
    static void IncreaseCrashOnPortalCounter();
    /// The count of finished runs from which a revive may be offered again.
    static int GetNumSessionReviveViewWillBeCalled();
    /// Puts the next offer three finished runs from now.
    static void IncreaseNumSessionReviveViewWillBeCalled();
    static bool KeyExist_SessionReviveViewWillBeCalled();

    // Milestones. Each is stored whether or not the player lets it be reported.

    static int GetInterstitialCounter();
    static void IncreaseInterstitialCounter();
    static int GetVideoRewardCounter();
    static void IncreaseVideoRewardCounter();
    static int GetBoostersConsumedCounter();
    static void IncreaseBoostersConsumedCounter();
    static void FirstHitToBoss();
    static void CheckHitEntryPortal(int level);
    static void CheckPassEntryPortal(int level);
    static void CheckPassExitPortal(int level);

    // The seasonal tournament.

    static constexpr std::string_view tournament_name = "StPatricks";
    static constexpr bool tournamentAvailable = true;
    static inline const DateTime tournament_StartDate{2021, 3, 5};
    static inline const DateTime tournament_FinishDate{2021, 3, 19};

    /// Drops stored progress that belongs to another tournament.
    static void CreateTournament();
    static void ResetTournament();
    static constexpr bool IsTournamentAvailable() { return tournamentAvailable; }
    static bool IsTournamentStarted();
    static bool IsTournamentFinished();
    static bool IsValidDateForTournament();
    /// In seconds.
    static int GetTournamentRemainingTime();
    static void AcceptTournament();
    static bool IsTournamentAccepted();
    static void AddCollectableItems(int addItems);
    /// The tournament score.
    static int GetTotalCollectableItems();
    static void SetTotalCollectableItems(int amount);
    /// The items not yet spent on rewards.
    static int GetCurrentCollectableItems();
    static void SetCurrentCollectableItems(int amount);
    static void ClaimTournamentReward();
    static bool IsTournamentRewardClaimed();
    /// Counts one more reward tier.
    static void SetClaimRewards();
    static int GetClaimRewards();
    static int GetOverrideRanking();
    static void SetOverrideRanking(int ranking);

    // The calendar.

    /// The daily rewards claimed.
    static int getDailyReward();
    /// Counts one more.
    static void setDailyReward();
    static void UpdateDateDailyClaim();
    /// Setting the clock back never makes a new day.
    static bool IsNewDayDailyReward();
    /// An upgrade and a percentage, as in "bounce,25".
    static std::string getDiscountDaily();
    static void setDiscountDaily(std::string_view name);
    static bool IsRateUsDone();
    static void SetRateUsDone();
    static void SetDayRateUsWindowShown(int dayOfYear);
    static int GetDayRateUsWindowShown();
    static void SetDateGameInstalled(std::int64_t ticks);
    static std::int64_t GetDateGameInstalled();
    static int GetUserSessions();
    static void IncreaseUserSessions();
    /// When a golden gift was last bought, in ticks; 0 for never.
    static std::int64_t GetBuyDunekind();
    static void SetBuyDunekind(std::int64_t count);

    // The idle generator.

    static bool IsIdleClaim();
    static void SetIdleClaim(int isClaim);
    /// The count of upgrade levels from which the current fill's payout is worked out.
    static void SetUpgradesIdleGenerator(int noUpgrades);
    static int GetUpgradesIdleGenerator();
    static bool IsUseReduceTime();
    static void SetReduceTime(int isUse);
    /// Counts one more claim.
    static void SetClaimCounter();
    static int GetClaimCounter();

    // The contest to rescue Tobbin.

    static bool isValidDateForContest();
    /// The first time only, stores the day and how long the quest took.
    static void TobbinRescued_SaveStats();
    /// False again once the contest has closed.
    static bool isTobbinRescued();
    static void TobbinRescued_ShowStats();
    /// The days of the first start and of the rescue; empty before them.
    static std::string QuestStartedText();
    static std::string QuestFinishText();

private:
    static void CheckSkinsBoughtCounter();

    const Data* inGameTextBase = nullptr;
};

} // namespace hk
