/*
 * Sends analytics events when the player's counts reach set numbers. The tables pair a number with
 * a member function of the analytics wrapper, and Report calls the one whose number matches.
 * Advertisement and booster counters are raised in the store first and the new count is passed to
 * Report, while upgrade and skin counts are worked out afresh from other entries. Portal events
 * and the first hit on the boss are held to one report by flags in the store.
 */
#include "engine/core/math.h"
#include "game/data/database.h"
#include "game/data/prefs_codec.h"
#include "game/data/profile_analytics.h"
#include "game/data/stored_values.h"

#include <algorithm>
#include <span>

namespace hk {
namespace {

constexpr std::string_view kInterstitialCount = "UA_InterstitialCounter";
constexpr std::string_view kVideoCount = "UA_VideoRewardCounter";
constexpr std::string_view kBoosterCount = "UA_BoostersConsumedCounter";
constexpr std::string_view kBossWasHit = "UA_FirstHitToBoss";

using GA = AnalyticsWrappers;

/// The event that a count, or a world's number, sends.
struct Milestone {
    int number;
    // A pointer to a member function, so it needs an object to be called on; Report supplies the
    // one from ProfileAnalytics().
    void (GA::*send)();
};

constexpr Milestone kInterstitials[] = {
    {1, &GA::GA_UA_interstitial_1},   {5, &GA::GA_UA_interstitial_5},   {10, &GA::GA_UA_interstitial_10},
    {20, &GA::GA_UA_interstitial_20}, {50, &GA::GA_UA_interstitial_50}, {100, &GA::GA_UA_interstitial_100},
};
constexpr Milestone kRewardedVideos[] = {
    {1, &GA::GA_UA_rewarded_1},   {5, &GA::GA_UA_rewarded_5},   {10, &GA::GA_UA_rewarded_10},
    {20, &GA::GA_UA_rewarded_20}, {50, &GA::GA_UA_rewarded_50}, {100, &GA::GA_UA_rewarded_100},
};
constexpr Milestone kBoostersUsed[] = {
    {1, &GA::GA_UA_Boosters_1},   {5, &GA::GA_UA_Boosters_5},   {10, &GA::GA_UA_Boosters_10},
    {20, &GA::GA_UA_Boosters_20}, {50, &GA::GA_UA_Boosters_50}, {100, &GA::GA_UA_Boosters_100},
};
constexpr Milestone kStatLevels[] = {
    {1, &GA::GA_UA_UpgradeCharacter_1},   {5, &GA::GA_UA_UpgradeCharacter_5},   {10, &GA::GA_UA_UpgradeCharacter_10},
    {20, &GA::GA_UA_UpgradeCharacter_20}, {50, &GA::GA_UA_UpgradeCharacter_50}, {100, &GA::GA_UA_UpgradeCharacter_100},
};
constexpr Milestone kSpecialLevels[] = {
    {1, &GA::GA_UA_UpgradeSpecial_1},   {5, &GA::GA_UA_UpgradeSpecial_5},   {10, &GA::GA_UA_UpgradeSpecial_10},
    {20, &GA::GA_UA_UpgradeSpecial_20}, {50, &GA::GA_UA_UpgradeSpecial_50}, {100, &GA::GA_UA_UpgradeSpecial_100},
};
// The numbers leave out the free skin, so 1 stands for the first skin added to it.
constexpr Milestone kSkinsBought[] = {
    {1, &GA::GA_UA_Skin_1},
    {2, &GA::GA_UA_Skin_2},
    {3, &GA::GA_UA_Skin_3},
    {4, &GA::GA_UA_Skin_4},
};
// In this table and the two after it the number is a world. ReportOncePerWorld takes the table's
// length as the number of worlds, so the rows have to run from 1 without a gap.
constexpr Milestone kEntriesHit[] = {
    {1, &GA::GA_UA_Hit_EntryPortal_1}, {2, &GA::GA_UA_Hit_EntryPortal_2}, {3, &GA::GA_UA_Hit_EntryPortal_3},
    {4, &GA::GA_UA_Hit_EntryPortal_4}, {5, &GA::GA_UA_Hit_EntryPortal_5},
};
constexpr Milestone kEntriesPassed[] = {
    {1, &GA::GA_UA_PassEntryPortal_1}, {2, &GA::GA_UA_PassEntryPortal_2}, {3, &GA::GA_UA_PassEntryPortal_3},
    {4, &GA::GA_UA_PassEntryPortal_4}, {5, &GA::GA_UA_PassEntryPortal_5},
};
constexpr Milestone kExitsPassed[] = {
    {1, &GA::GA_UA_PassExitPortal_1}, {2, &GA::GA_UA_PassExitPortal_2}, {3, &GA::GA_UA_PassExitPortal_3},
    {4, &GA::GA_UA_PassExitPortal_4}, {5, &GA::GA_UA_PassExitPortal_5},
};

// Only an exact match sends anything. Interstitial counts of 4, 5 and 6 in turn send one event, at
// 5, whereas a count that went straight from 4 to 6 would send none. Nothing is remembered here,
// so the same number passed twice sends its event twice.
void Report(std::span<const Milestone> milestones, int number)
{
    const auto reached = std::ranges::find(milestones, number, &Milestone::number);
    if (reached != milestones.end()) {
        (ProfileAnalytics().*reached->send)();
    }
}

/// `key` holds a flag for each world.
void ReportOncePerWorld(std::string_view key, std::span<const Milestone> milestones, int world)
{
    std::vector<bool> reported = PrefsCodec::GetBoolArray(key, false, static_cast<int>(milestones.size()));
    // Worlds count from 1 and flags from 0, so world 3 uses reported[2]. With five rows, worlds 0
    // and 6 fail the range test before the flag is looked up, and nothing is sent or stored.
    if (world >= 1 && world <= std::ssize(reported) && !reported[world - 1]) {
        Report(milestones, world);
        reported[world - 1] = true;
        // The whole array is written back, since all the worlds of one portal event share a single
        // key.
        PrefsCodec::SetBoolArray(key, reported);
    }
}

} // namespace

int DataBase::GetInterstitialCounter()
{
    return stored::Count(kInterstitialCount);
}

// Increase returns the count after the step, so Report sees the same number that the store now
// holds.
void DataBase::IncreaseInterstitialCounter()
{
    Report(kInterstitials, stored::Increase(kInterstitialCount));
}

int DataBase::GetVideoRewardCounter()
{
    return stored::Count(kVideoCount);
}

void DataBase::IncreaseVideoRewardCounter()
{
    Report(kRewardedVideos, stored::Increase(kVideoCount));
}

int DataBase::GetBoostersConsumedCounter()
{
    return stored::Count(kBoosterCount);
}

void DataBase::IncreaseBoostersConsumedCounter()
{
    Report(kBoostersUsed, stored::Increase(kBoosterCount));
}

// Stat levels are added up one by one, while special levels are what remains of all levels bought:
// with 30 bought and 20 of them on stats, 10 is reported. Both the upgrade's own level and the
// total have to be stored before this is called, or the sums are behind. A further call at the
// same total sends the event again.
void DataBase::CheckUpgradesCounter(bool checkPlayerUpgrades)
{
    int statLevels = 0;
    for (const stats stat : CountedMembers<stats>()) {
        // The levels come from the store and may be of any size; a plain signed sum could
        // overflow, which is undefined behaviour.
        statLevels = SaturatingAdd(statLevels, GetNumUpgrade(stat));
    }
    if (checkPlayerUpgrades) {
        Report(kStatLevels, statLevels);
    } else {
        Report(kSpecialLevels, GetUpgradesOwner() - statLevels);
    }
}

// Starting from "Standard," there is one comma, which makes 0 and matches no row. "Standard,Dino,"
// makes 1 and sends the first event.
void DataBase::CheckSkinsBoughtCounter()
{
    // Every name ends in a comma, and the first skin is free.
    Report(kSkinsBought, static_cast<int>(std::ranges::count(GetUnlockSkin(), ',')) - 1);
}

// The stored flag keeps later hits, in this session or another, from sending the event again.
void DataBase::FirstHitToBoss()
{
    if (!PrefsCodec::GetBool(kBossWasHit)) {
        ProfileAnalytics().GA_UA_Hit_Boss();
        PrefsCodec::SetBool(kBossWasHit, true);
    }
}

// The argument is used as a world number, and the key holds this event's flags apart from those of
// passing the entry or the exit.
void DataBase::CheckHitEntryPortal(int level)
{
    ReportOncePerWorld("UA_HitEntryPortalStatus", kEntriesHit, level);
}

void DataBase::CheckPassEntryPortal(int level)
{
    ReportOncePerWorld("UA_PassEntryPortalStatus", kEntriesPassed, level);
}

void DataBase::CheckPassExitPortal(int level)
{
    ReportOncePerWorld("UA_PassExitPortalStatus", kExitsPassed, level);
}

} // namespace hk
