/*
 * Runs DataBase's counters and one-time milestones and compares the analytics events they leave
 * behind. DataBase reports through GameControl::instance, and the events arrive as JSON lines in a
 * file that TakeEvents reads and removes. What has been reported is remembered in the prefs, so
 * repeating a call within a case shows whether an event is sent twice. Since each TakeEvents call
 * empties the record, its place among the calls decides which events it sees.
 */
#include "game/data/data_fixture.h"
#include "game/run/game_control.h"

#include <nlohmann/json.hpp>

namespace hk {
namespace {

using Events = std::vector<std::string>;

struct MilestonesTest : DataFixture {
    /// On an inactive node the controller reports events, and starts nothing else.
    MilestonesTest()
    {
        Node& node = Node::Create("GameControl");
        node.SetActive(false);
        GameControl::instance = node.Add<GameControl>();
    }

    /// The events recorded since the last call.
    Events TakeEvents()
    {
        // With no event recorded there is no file; the loop then ends at once and the list is
        // empty.
        const std::filesystem::path path = platform->GetFolders().Services() / "analytics.jsonl";
        Events events;
        std::ifstream file(path);
        for (std::string line; std::getline(file, line);) {
            const auto record = nlohmann::json::parse(line);
            events.push_back(record["event"]);
            lastParameters = record["params"];
        }
        // Removing the file is what limits the next call to newer events.
        std::filesystem::remove(path);
        return events;
    }

    // The parameters of the last event read. A call that finds no events leaves them unchanged.
    nlohmann::json lastParameters;
};

TEST_F(MilestonesTest, CountersReportOnlyTheirRoundNumbers)
{
    // Goes one past the last milestone, so that 101 is seen to report nothing.
    for (int count = 0; count < 101; ++count) {
        DataBase::IncreaseInterstitialCounter();
    }
    EXPECT_EQ(TakeEvents(), (Events{"UA_interstitial_1", "UA_interstitial_5", "UA_interstitial_10",
                                    "UA_interstitial_20", "UA_interstitial_50", "UA_interstitial_100"}));

    Prefs().SetInt("UA_VideoRewardCounter", 4);
    DataBase::IncreaseVideoRewardCounter();
    DataBase::IncreaseBoostersConsumedCounter();
    EXPECT_EQ(TakeEvents(), (Events{"UA_rewarded_5", "UA_Boosters_1"}));
}

TEST_F(MilestonesTest, OnlyALongerDistanceIsARecord)
{
    DataBase::IncreaseGamesPlayed();
    // The second 120 only equals the record and 80 is below it, so the first distance alone sends
    // an event.
    for (const int distance : {120, 120, 80}) {
        DataBase::SetMaxDistance(distance);
    }
    EXPECT_EQ(DataBase::GetMaxDistance(), 120);
    EXPECT_EQ(TakeEvents(), Events{"NewMaxDistance"});
    EXPECT_EQ(lastParameters, (nlohmann::json{{"MaxDistance", 120}, {"GamePlayTimes", 1}}));
}

TEST_F(MilestonesTest, SpecialLevelsAreThoseThatAreNotStats)
{
    DataBase::SetNumUpgrade("coins", 2);
    DataBase::SetNumUpgrade("bounce", 3);
    // The total of 15 covers stats and specials together. The stats hold 2 + 3 = 5 levels, which
    // leaves 15 - 5 = 10 for the specials.
    DataBase::TestingSetUpgradesOwner(15);
    DataBase::CheckUpgradesCounter(true);
    DataBase::CheckUpgradesCounter(false);
    EXPECT_EQ(TakeEvents(), (Events{"UA_UpgradeCharacter_5", "UA_UpgradeSpecial_10"}));
}

TEST_F(MilestonesTest, TheFirstFourSkinsBoughtAreReported)
{
    // The fifth skin is stored like the others but sends nothing. Standard is owned from the start
    // and is not counted.
    for (const char* skin : {"Dolce", "Dino", "Uni", "Pollo", "Pika"}) {
        DataBase::SetUnlockSkins(skin);
    }
    EXPECT_EQ(Prefs().GetString("UnlockSkin"), "Standard,Dolce,Dino,Uni,Pollo,Pika,");
    EXPECT_EQ(TakeEvents(), (Events{"UA_Skin_1", "UA_Skin_2", "UA_Skin_3", "UA_Skin_4"}));
}

TEST_F(MilestonesTest, PortalsAndTheBossAreReportedOnce)
{
    for (int repeat = 0; repeat < 2; ++repeat) {
        DataBase::CheckHitEntryPortal(3);
        DataBase::CheckPassEntryPortal(3);
        // Worlds 0 and 6 lie outside the portals that are tracked and must neither report nor
        // disturb the stored flags.
        for (const int world : {0, 5, 6}) {
            DataBase::CheckPassExitPortal(world);
        }
        DataBase::FirstHitToBoss();
    }
    EXPECT_EQ(TakeEvents(),
              (Events{"UA_Hit_EntryPortal_3", "UA_PassEntryPortal_3", "UA_PassExitPortal_5", "UA_Hit_Boss"}));
    // The form PrefsCodec gives five flags of which the third alone is true: portal 3 sits at
    // index 2.
    EXPECT_EQ(Prefs().GetString("UA_HitEntryPortalStatus"), "AgUAAAAE");
}

TEST_F(MilestonesTest, TutorialsReportTheirNumberAndTheEndsOfTheLadderOnce)
{
    // The second pass sends nothing. In the first, each tutorial sends its own event, and the
    // first two also send the event that closes their part of the ladder.
    for (int pass = 0; pass < 2; ++pass) {
        DataBase::SetTutorialDone(DataBase::Tutorials::SpecialPlay);
        DataBase::SetTutorialDone(DataBase::Tutorials::SkySurf);
        DataBase::SetTutorialDone(DataBase::Tutorials::StayInAir);
    }
    EXPECT_EQ(Prefs().GetInt("Tutorial_SkySurf"), 1);
    EXPECT_EQ(TakeEvents(),
              (Events{"Tutorial", "UA_Tutorial_Forced", "Tutorial", "UA_Tutorial_Conditional", "Tutorial"}));
    EXPECT_EQ(lastParameters["tutorialID"], 47);
}

TEST_F(MilestonesTest, WithoutConsentAMilestoneIsStoredAndNeverSent)
{
    GameControl::instance->allowDataCollection = false;
    DataBase::FirstHitToBoss();
    DataBase::SetBossDefeated();
    GameControl::instance->allowDataCollection = true;
    // The hit was stored while consent was off, so it counts as done and is not reported
    // afterwards.
    DataBase::FirstHitToBoss();

    EXPECT_EQ(TakeEvents(), Events());
    EXPECT_TRUE(DataBase::IsBossDefeated());
    EXPECT_EQ(Prefs().GetString("QuestFinish"), "10 / 03 / 2021");
}

} // namespace
} // namespace hk
