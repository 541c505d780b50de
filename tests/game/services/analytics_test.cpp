#include "game/services/cloud/cloud_services.h"
#include "game/services/cloud/crash_reporting.h"
#include "services_fixture.h"

namespace hk {
namespace {

using Analytics = ServicesFixture;

TEST_F(Analytics, WithoutConsentNothingIsRecordedButProgressStillCounts)
{
    Launch(Consent::Refused);
    Game().GA_getSkin(10, 1, "Dino", 500, 7);
    Game().GA_upgradesPlayer(1, "luck", 2, 500, 7);
    CloudServices::Instance()->testUA_Notif();
    Run();
    EXPECT_FALSE(std::filesystem::exists(File("")));
    EXPECT_EQ(Prefs().GetInt("OverallProgress"), 2);
}

TEST_F(Analytics, EachSinkGetsItsOwnNamesKindsAndOrder)
{
    Launch();
    Game().GA_idleGenerator(500, 7, true, "Coins");
    Game().GA_getBooster(30, 1, "raquetBoost", 500, 7);
    Game().GA_finishGame(500, 7, 123, 40, 3);
    Game().GA_getCurrency(3, 1, "HC", 500, 7);
    Game().GA_UA_Hit_wingsuit();

    EXPECT_EQ(Events("analytics.jsonl"),
              (Texts{"UA_FirstOpen {}", "OpenReward {MaxDistance:500,GamePlayTimes:7,Item:1,ItemName:Coins,IsFree:true}",
                     "GetBooster {MaxDistance:500,GamePlayTimes:7,Cost:30,BoosterID:1,Booster:raquetBoost}",
                     "FinishGame {MaxDistance:500,GamePlayTimes:7,CurrentDistance:123,softCurrencyWon:40,hardCurrencyWon:3}",
                     "GetCurrency {MaxDistance:500,GamePlayTimes:7,Amount:3,BoosterID:1,Booster:HC}",
                     "UA_Hit_wingsuit {}"}));
    EXPECT_EQ(Events("cloud-analytics.jsonl"),
              (Texts{"UA_FirstOpen {}", "Roulette {MaxDistance:500,GamePlayTimes:7,Item:1,IsFree:1,ItemName:Coins}",
                     "GetBooster {MaxDistance:500,GamePlayTimes:7,Cost:30,Booster:raquetBoost,BoosterID:1}",
                     "FinishGame {MaxDistance:500,GamePlayTimes:7,CurrentDistance:123,SoftCurrencyWon:40,HardCurrencyWon:3}",
                     "UA_Hit_wingsuit {}"}));
}

TEST_F(Analytics, AFailedDependencyCheckLeavesOnlyTheFirstSink)
{
    Launch(Consent::Given, {Service::Dependencies});
    Game().GA_comment(1, 2);
    EXPECT_EQ(Events("analytics.jsonl"), Texts{"Comment {MaxDistance:1,GamePlayTimes:2}"});
    EXPECT_EQ(Events("cloud-analytics.jsonl"), Texts{});
    EXPECT_FALSE(CloudServices::ApplyCodePromo("code"));
    EXPECT_EQ(CloudServices::SendScheduleLocalMessage("a", "b", 5), CloudServices::kNotScheduled);
}

TEST_F(Analytics, AFaultBecomesACrashReport)
{
    Launch();
    Guarded(CloudServices::Instance(), &CrashReporting::testException);
    ++faultsBefore;
    EXPECT_EQ(Events("crash-reports.jsonl").size(), 1U);
}

} // namespace
} // namespace hk
