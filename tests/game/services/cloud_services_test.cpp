/*
 * Tests remote settings, promotional codes and local reminders against files and services that the
 * fixture controls. A test writes the remote file, launches the game and reads the effect in the
 * controller, the coin balance or the notification schedule. Several launch twice over the same
 * data to show what survives a restart.
 */
#include "game/data/items_by_time.h"
#include "game/services/cloud/cloud_services.h"
#include "services_fixture.h"

namespace hk {
namespace {

class Cloud : public ServicesFixture {
protected:
    /// Returns the alien coins that it paid.
    int Redeem(const char* code)
    {
        const int before = DataBase::GetAlienCoins();
        // True means only that the check was begun, as refused codes get it too; the coins tell
        // whether the code paid.
        EXPECT_TRUE(CloudServices::ApplyCodePromo(code));
        Run();
        return DataBase::GetAlienCoins() - before;
    }

    void Send(InputEvent::Kind kind)
    {
        engine->Send({.kind = kind});
        Run(1);
    }

    // Keeps the order of the schedule, so the lists compared with it must be in that order.
    Texts Reminders()
    {
        Texts reminders;
        for (const auto& entry : platform->Bundled().notifications.Schedule()) {
            reminders.push_back(entry.content.fireTime.ToString() + " " + entry.content.text);
        }
        return reminders;
    }

    static std::string Reminder(const std::string& time, const char* key)
    {
        return time + " " + Profile().getInGameText(key);
    }
};

TEST_F(Cloud, RemoteValuesReachTheControllerAndTheFirstOpenIsSentOnce)
{
    Launch(Consent::Given, {Service::RemoteConfig});
    // With the remote settings out of reach the controller has 120, which the next launch replaces
    // with 45.
    EXPECT_EQ(Game().interstitialLockedTime, 120);

    ReplaceFile(File("remote-config.json"), R"({"config_override_Seconds_For_Interstitial_int": 45,
                                                "config_disable_Daily_Reward_Remotely_bool": true})");
    Launch();
    EXPECT_EQ(Game().interstitialLockedTime, 45);
    EXPECT_TRUE(Game().disable_Daily_Reward_Remotely);
    EXPECT_FALSE(Game().disable_Interstitials_Remotely);
    // Both launches had consent and the log outlasts them, yet the event stands there once.
    EXPECT_EQ(Events("cloud-analytics.jsonl"), Texts{"UA_FirstOpen {}"});
}

TEST_F(Cloud, ACodePaysOnceAndOnlyAfterItsRedemptionIsWritten)
{
    ReplaceFile(File("database.json"), R"({"codes": {
        "DOG": {"item": "coins", "value": "50", "count": 5, "fecha": "2021/3/10"}, "BARE": {"count": 1}}})");
    Launch(Consent::Given, {Service::DatabaseWrite});
    // The redemption cannot be written, so nothing is paid, and the code is not used up: the next
    // launch still redeems it.
    EXPECT_EQ(Redeem("dog"), 0);

    Launch();
    EXPECT_EQ(Redeem("dog"), 50);
    // One use is taken from the 5. The lower-case code found the entry DOG, and its value counts
    // although it is a quoted number.
    EXPECT_NE(ReadWholeFile(File("database.json"))->find(R"("count": 4)"), std::string::npos);
    EXPECT_EQ(Redeem("BARE"), 0) << "the earlier code's reward carried over";

    Launch();
    // Uses remain in the database, so the refusal comes from this player having redeemed the code
    // before, in an earlier launch and in other letters.
    EXPECT_EQ(Redeem("DOG"), 0);
}

TEST_F(Cloud, ARefusedCodeWritesNothingAndFreesTheNextCheck)
{
    const std::string database = R"({"codes": {
        "OLD": {"item": "coins", "value": 5, "count": 5, "fecha": "2021/3/9"},
        "GONE": {"item": "coins", "value": 5, "count": 0},
        "DATE": {"item": "coins", "value": 5, "count": 5, "fecha": "soon"},
        "VALUE": {"item": "coins", "value": "lots", "count": 5}}})";
    // OLD ends one day before the date with which DOG still pays in the test above, so the last
    // day itself counts.
    ReplaceFile(File("database.json"), database);
    Launch();
    // The codes with slashes must not be followed as paths into the database.
    for (const char* code : {"OLD", "GONE", "DATE", "VALUE", "UNKNOWN", "OLD/count", "../.."}) {
        EXPECT_EQ(Redeem(code), 0) << code;
    }
    // Compares the whole text, so even a rewrite with the same content would fail.
    EXPECT_EQ(ReadWholeFile(File("database.json")), database);

    EXPECT_TRUE(CloudServices::ApplyCodePromo("OLD"));
    // Updates the platform without running a frame of the game, which leaves the first check open
    // and the second refused.
    platform->Update();
    EXPECT_FALSE(CloudServices::ApplyCodePromo("GONE")) << "the first result has not been delivered";
}

TEST_F(Cloud, RemindersAreScheduledOnceOnLeavingAndCancelledOnComingBack)
{
    Launch();
    ItemsByTime::registerTimeForItem(ItemsByTime::kIdleGenerator, 0);
    // 600 seconds lead to the reminder at 15:40:20, so the clock stands at 15:30:20. The item with
    // 0 seconds left is announced at 15:31:20, a minute later and not at once.
    ItemsByTime::registerTimeForItem(ItemsByTime::kGiftVideo, 600);
    DataBase::SetTutorialDone(DataBase::GetLastMandatoryTutorial());
    DataBase::SetUpgradesAvailable(1);
    DataBase::SetMaxMapUnlocked(3);
    const Texts expected{
        Reminder("2021-03-10T15:31:20", "Notif_Gift_1"),  Reminder("2021-03-10T15:40:20", "Notif_Gift_3"),
        Reminder("2021-03-12T20:00:00", "Notif_Gift_4"),  Reminder("2021-03-11T14:00:00", "Notif_Upgrade"),
        Reminder("2021-03-13T14:00:00", "Notif_Story_1"), Reminder("2021-03-17T14:00:00", "Notif_Story_3")};

    Send(InputEvent::Kind::FocusLost);
    EXPECT_EQ(Reminders(), expected);
    Send(InputEvent::Kind::FocusGained);
    EXPECT_EQ(Reminders(), Texts{});

    Send(InputEvent::Kind::FocusLost);
    // Quitting follows the loss of focus, and the reminders must not be scheduled twice.
    engine->AnnounceQuit();
    EXPECT_EQ(Reminders(), expected);
    Launch();
    EXPECT_EQ(Reminders(), Texts{});
}

} // namespace
} // namespace hk
