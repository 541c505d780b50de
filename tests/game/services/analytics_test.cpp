/*
 * Sends game events through the GA_ wrappers and compares what the two sinks log, analytics.jsonl
 * for the engine's and cloud-analytics.jsonl for the cloud's. One test sends every event and
 * compares sets of names and keys; another sends a few and compares whole lines, where order and
 * formatting count. The rest cover refused consent, a failed dependency check and crash reports.
 * Each test launches the game first, since consent and outages are given to Launch.
 */
#include "game/services/analytics/milestones.h"
#include "game/services/cloud/cloud_services.h"
#include "game/services/cloud/crash_reporting.h"
#include "services_fixture.h"

#include <ranges>
#include <set>

namespace hk {
namespace {

using Analytics = ServicesFixture;

/// Calls every wrapper once, with values that need no quoting.
void SendEveryEvent()
{
    GameControl& game = Game();
    game.GA_otherGames("g", 1, 2);
    game.GA_newMaxDistance(1, 2);
    game.GA_finishGame(1, 2, 3, 4, 5);
    game.GA_boosterUsed(1, 2, 3, "b");
    game.GA_comment(1, 2);
    game.GA_getBooster(1, 2, "b", 3, 4);
    game.GA_login(true, 1, 2);
    game.GA_share("s", 1, 2);
    game.GA_view("v", 1, 2);
    game.GA_tutorial(1, 2, 3);
    game.GA_reward("r", 1, 2, false);
    game.GA_idleGenerator(1, 2, true, "i");
    game.GA_upgradesPlayer(1, "u", 2, 3, 4);
    game.GA_upgradesSpecials(1, "u", 2, 3, 4);
    game.GA_getSkin(1, 2, "s", 3, 4);
    game.GA_getParachute(1, 2, "p", 3, 4);
    // The braces pass default statistics, yet kKeys expects the NumberOf keys, so the counts are
    // sent even when nothing has been counted.
    game.GA_levelStatsEnemies(1, 2, 3, {});
    game.GA_levelStatsMiniGames(1, 2, 3, {});
    game.GA_openWindow("w", 1, 2);
    game.GA_hitTheBoss(1, 2, 3);
    game.GA_defeatTheBoss(1, 2);
    game.GA_getPlatform(1, 2, "p", 3, 4);
    game.GA_getCurrency(1, 2, "c", 3, 4);
// The list macro makes one call for each milestone it holds, so a milestone added there is sent
// here at once, and the comparison with kMilestones fails until its name is written there too.
#define HK_SEND_MILESTONE(name) game.GA_##name();
    HK_MILESTONES(HK_SEND_MILESTONE)
#undef HK_SEND_MILESTONE
}

// Splits at single spaces and drops duplicates. The long literals below are joined from pieces, so
// each piece but the last must end in a space, or two names would run together.
std::set<std::string> Words(std::string_view text)
{
    std::set<std::string> words;
    for (const auto word : std::views::split(text, ' ')) {
        words.emplace(word.begin(), word.end());
    }
    return words;
}

/// The names of a log's events, and the keys of their parameters.
std::pair<std::set<std::string>, std::set<std::string>> NamesAndKeys(const Texts& events)
{
    std::set<std::string> names;
    std::set<std::string> keys;
    for (const std::string& event : events) {
        // An event reads as its name, a space and its parameters in braces: "Comment
        // {MaxDistance:1,GamePlayTimes:2}" gives the name Comment and the keys MaxDistance and
        // GamePlayTimes.
        names.insert(event.substr(0, event.find(' ')));
        // The 2 stands for the two braces. "UA_FirstOpen {}" has 15 characters with the brace at
        // 13, so 15 - 13 - 2 leaves an empty text and no keys.
        const std::string parameters = event.substr(event.find('{') + 1, event.size() - event.find('{') - 2);
        // A comma inside a value would be taken for the start of another pair, so this suits only
        // the plain values that the tests send.
        for (const auto pair : std::views::split(parameters, ',')) {
            const std::string_view text(pair.begin(), pair.end());
            if (!text.empty()) {
                keys.emplace(text.substr(0, text.find(':')));
            }
        }
    }
    return {names, keys};
}

// Written out by hand rather than made from HK_MILESTONES, so that a name changed or lost in the
// macro shows up as a difference.
const std::set<std::string> kMilestones = Words(
    "UA_FirstOpen UA_interstitial_1 UA_interstitial_5 UA_interstitial_10 UA_interstitial_20 UA_interstitial_50 "
    "UA_interstitial_100 UA_rewarded_1 UA_rewarded_5 UA_rewarded_10 UA_rewarded_20 UA_rewarded_50 UA_rewarded_100 "
    "UA_Boosters_1 UA_Boosters_5 UA_Boosters_10 UA_Boosters_20 UA_Boosters_50 UA_Boosters_100 UA_Hit_Boss "
    "UA_Hit_Purple UA_Hit_Orange UA_Hit_Bomb UA_Hit_Rainbow UA_Hit_Moneymonster UA_Hit_Blue UA_Hit_BlueStrong "
    "UA_Hit_BlueKing UA_Hit_Yellow UA_Hit_wingsuit UA_Hit_Spider UA_Hit_Ship UA_Hit_JetPack UA_Hit_Plane "
    "UA_Upgrade_Speed UA_Upgrade_Bounce UA_Upgrade_Speedometer UA_Upgrade_Money UA_Upgrade_Shield UA_Upgrade_Luck "
    "UA_Upgrade_Bomb UA_Upgrade_Rainbow UA_Upgrade_MoneyMonster UA_Upgrade_wingsuit UA_Upgrade_Spider "
    "UA_Upgrade_Jetpack UA_Upgrade_Ship UA_Upgrade_Plane UA_Hit_EntryPortal_1 UA_Hit_EntryPortal_2 "
    "UA_Hit_EntryPortal_3 UA_Hit_EntryPortal_4 UA_Hit_EntryPortal_5 UA_PassEntryPortal_1 UA_PassEntryPortal_2 "
    "UA_PassEntryPortal_3 UA_PassEntryPortal_4 UA_PassEntryPortal_5 UA_PassExitPortal_1 UA_PassExitPortal_2 "
    "UA_PassExitPortal_3 UA_PassExitPortal_4 UA_PassExitPortal_5 UA_UpgradeCharacter_1 UA_UpgradeCharacter_5 "
    "UA_UpgradeCharacter_10 UA_UpgradeCharacter_20 UA_UpgradeCharacter_50 UA_UpgradeCharacter_100 "
    "UA_UpgradeSpecial_1 UA_UpgradeSpecial_5 UA_UpgradeSpecial_10 UA_UpgradeSpecial_20 UA_UpgradeSpecial_50 "
    "UA_UpgradeSpecial_100 UA_Skin_1 UA_Skin_2 UA_Skin_3 UA_Skin_4 UA_Tutorial_Forced UA_Tutorial_Conditional");

// Both sinks share these.
constexpr std::string_view kGameplayEvents = "OtherGames NewMaxDistance FinishGame BoosterUsed Comment GetBooster "
                                             "LogIn Share ViewAd Tutorial UpgradesPlayer UpgradesSpecials GetSkin "
                                             "GetParachute LevelStatsEnemies LevelStatsMiniGames OpenWindow "
                                             "HitTheBoss DefeatTheBoss GetPlatform";
// Holds only the keys spelled alike in both sinks. The others are added where each sink is
// checked, such as SoftCurrencyWon for the cloud and softCurrencyWon for the engine.
constexpr std::string_view kKeys =
    "MaxDistance GamePlayTimes GameID CurrentDistance Booster BoosterID Cost Scene Location Item IsFree ItemName "
    "UpgradeName UpgradeLevel UpgradeID Skin SkinID Parachute ParachuteID PlatformID Platform "
    "NumberOfPurpleEnemiesHit NumberOfOrangeEnemiesHit NumberOfBitterEnemiesHit NumberOfRainbowEnemiesHit "
    "NumberOfCoinEnemiesHit NumberOfDunekindsHit NumberOfBombEnemiesHit NumberOfSpidersStarted "
    "NumberOfJetPacksStarted NumberOfWingSuitsStarted NumberOfPlanesStarted NumberOfSpaceShipsStarted "
    "NumberOfSpidersFullyCompleted NumberOfJetPacksFullyCompleted NumberOfWingSuitsFullyCompleted "
    "NumberOfPlanesFullyCompleted NumberOfSpaceShipsFullyCompleted WindowName HitNumber";

// Takes the set by value, because merge changes it and kMilestones must stay as it is. Words
// already present are not added twice.
std::set<std::string> Union(std::set<std::string> set, std::string_view more)
{
    set.merge(Words(more));
    return set;
}

TEST_F(Analytics, WithConsentEveryEventReachesBothSinksUnderItsOwnNameAndKeys)
{
    // The refused launch has to come first: after a launch with consent the logs exist, and their
    // absence could no longer be shown.
    Launch(Consent::Refused);
    SendEveryEvent();
    Run();
    EXPECT_FALSE(std::filesystem::exists(File(""))) << "nothing without consent";

    Launch();
    SendEveryEvent();
    const auto [cloudNames, cloudKeys] = NamesAndKeys(Events("cloud-analytics.jsonl"));
    // GA_idleGenerator arrives here as Roulette but in the engine's log as OpenReward, and
    // GetCurrency is missing because only the engine's sink records it.
    EXPECT_EQ(cloudNames, Union(Union(kMilestones, kGameplayEvents), "Roulette"));
    EXPECT_EQ(cloudKeys, Union(Words(kKeys), "SoftCurrencyWon HardCurrencyWon LogInFirstTime TutorialID"));
    // 81 milestones, 20 shared events and Roulette make 102 names; 40 shared keys and the cloud's
    // own four make 44. The fixed totals catch a name dropped from the code and from the lists
    // alike.
    EXPECT_EQ(cloudNames.size(), 102U);
    EXPECT_EQ(cloudKeys.size(), 44U);

    const auto [engineNames, engineKeys] = NamesAndKeys(Events("analytics.jsonl"));
    EXPECT_EQ(engineNames, Union(Union(kMilestones, kGameplayEvents), "OpenReward GetCurrency"));
    EXPECT_EQ(engineKeys, Union(Words(kKeys), "softCurrencyWon hardCurrencyWon logInFirstTime tutorialID Amount"));
}

TEST_F(Analytics, WithoutConsentNothingIsRecordedButProgressStillCounts)
{
    Launch(Consent::Refused);
    Game().GA_getSkin(10, 1, "Dino", 500, 7);
    Game().GA_upgradesPlayer(1, "luck", 2, 500, 7);
    // Goes to the cloud service directly rather than through a wrapper of the controller, so
    // consent has to hold there as well.
    CloudServices::Instance()->testUA_Notif();
    Run();
    EXPECT_FALSE(std::filesystem::exists(File("")));
    // The skin and the upgrade count one step each, though neither was logged.
    EXPECT_EQ(Prefs().GetInt("OverallProgress"), 2);
}

TEST_F(Analytics, EachSinkGetsItsOwnNamesKindsAndOrder)
{
    Launch();
    // The flag is logged as true by the engine and as 1 by the cloud, and the two sinks also place
    // IsFree and ItemName in opposite orders.
    Game().GA_idleGenerator(500, 7, true, "Coins");
    Game().GA_getBooster(30, 1, "raquetBoost", 500, 7);
    Game().GA_finishGame(500, 7, 123, 40, 3);
    Game().GA_getCurrency(3, 1, "HC", 500, 7);
    Game().GA_UA_Hit_wingsuit();

    // Whole lists are compared, so a missing, extra or reordered event fails. UA_FirstOpen comes
    // first because the launch sends it before any call made here.
    EXPECT_EQ(
        Events("analytics.jsonl"),
        (Texts{"UA_FirstOpen {}", "OpenReward {MaxDistance:500,GamePlayTimes:7,Item:1,ItemName:Coins,IsFree:true}",
               "GetBooster {MaxDistance:500,GamePlayTimes:7,Cost:30,BoosterID:1,Booster:raquetBoost}",
               "FinishGame {MaxDistance:500,GamePlayTimes:7,CurrentDistance:123,softCurrencyWon:40,hardCurrencyWon:3}",
               "GetCurrency {MaxDistance:500,GamePlayTimes:7,Amount:3,BoosterID:1,Booster:HC}", "UA_Hit_wingsuit {}"}));
    // One event fewer than above, since GetCurrency does not reach this sink.
    EXPECT_EQ(
        Events("cloud-analytics.jsonl"),
        (Texts{"UA_FirstOpen {}", "Roulette {MaxDistance:500,GamePlayTimes:7,Item:1,IsFree:1,ItemName:Coins}",
               "GetBooster {MaxDistance:500,GamePlayTimes:7,Cost:30,Booster:raquetBoost,BoosterID:1}",
               "FinishGame {MaxDistance:500,GamePlayTimes:7,CurrentDistance:123,SoftCurrencyWon:40,HardCurrencyWon:3}",
               "UA_Hit_wingsuit {}"}));
}

TEST_F(Analytics, AFailedDependencyCheckLeavesOnlyTheFirstSink)
{
    Launch(Consent::Given, {Service::Dependencies});
    Game().GA_comment(1, 2);
    // UA_FirstOpen is absent even from the log that works, so the launch does not send it when the
    // check has failed.
    EXPECT_EQ(Events("analytics.jsonl"), Texts{"Comment {MaxDistance:1,GamePlayTimes:2}"});
    EXPECT_EQ(Events("cloud-analytics.jsonl"), Texts{});
    // The other cloud features turn the caller away with a plain result instead of faulting.
    EXPECT_FALSE(CloudServices::ApplyCodePromo("code"));
    EXPECT_EQ(CloudServices::SendScheduleLocalMessage("a", "b", 5), CloudServices::kNotScheduled);
}

TEST_F(Analytics, AFaultBecomesACrashReport)
{
    Launch();
    Guarded(CloudServices::Instance(), &CrashReporting::testException);
    // The fault was deliberate, so it is added to the fixture's count of faults.
    ++faultsBefore;
    EXPECT_EQ(Events("crash-reports.jsonl").size(), 1U);
}

} // namespace
} // namespace hk
