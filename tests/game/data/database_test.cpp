/*
 * Drives DataBase's static functions and checks them against the raw values in Prefs(), in both
 * directions: some cases call a setter and read the stored key, others store a key by hand and
 * read it back through a getter. Prefs() and the clock hold the state that the calls of one case
 * share, so the order of the steps within a case matters. The expectations pin key names and
 * stored text exactly, because a save written earlier has to be readable later. Date rules are
 * exercised by moving the clock between calls.
 */
#include "game/data/data_fixture.h"
#include "game/data/items_by_time.h"

#include <climits>

namespace hk {

using DataBaseTest = DataFixture;

TEST_F(DataBaseTest, BalancesGoNegativeButNeverWrap)
{
    DataBase::SetCoins(30);
    // Spending more than the balance is not refused: 30 - 50 is stored as -20.
    DataBase::spendCoins(50);
    EXPECT_EQ(Prefs().GetInt("coins"), -20);
    DataBase::AddAlienCoins(INT_MAX);
    // The balance already stands at INT_MAX, so this coin has to be dropped; a plain int sum would
    // overflow.
    DataBase::AddAlienCoins(1);
    EXPECT_EQ(Prefs().GetInt("alienCoins"), INT_MAX);
    DataBase::SpendBooster(DataBase::booster::smashBoost);
    EXPECT_EQ(Prefs().GetInt("smashBoost"), -1);
}

TEST_F(DataBaseTest, SeedingKeepsWhatIsStored)
{
    // A value stored before the seeding must survive it. Coins stay at 7, while the alien coins
    // and the booster, not set here, take their starting amounts.
    DataBase::SetCoins(7);
    DataBase::CreateDefaultPrefs();
    EXPECT_EQ(DataBase::GetCoins(), 7);
    EXPECT_EQ(DataBase::GetAlienCoins(), 5000);
    EXPECT_EQ(DataBase::GetBoost(DataBase::booster::raquetBoost), 1);
}

TEST_F(DataBaseTest, TheDeepestWorldFallsOnlyWithAReset)
{
    DataBase::SetMaxMapUnlocked(4);
    // The setter keeps the larger value, so 2 after 4 changes nothing. Deleting the prefs is what
    // brings the world back to 1.
    DataBase::SetMaxMapUnlocked(2);
    EXPECT_EQ(DataBase::GetMaxMapUnlocked(), 4);
    DataBase::DeleteAllPrefs();
    EXPECT_EQ(DataBase::GetMaxMapUnlocked(), 1);
}

TEST_F(DataBaseTest, ProgressIsCompleteAtTheLastPurchase)
{
    // 368 purchases make 100 percent and fractions are cut off: 367 * 100 / 368 is 99.7 and shows
    // as 99. The last two rows need clamping at both ends, and INT_MAX * 100 would not fit in an
    // int.
    for (const auto& [purchases, percent] : {std::pair{0, 0}, {367, 99}, {368, 100}, {INT_MAX, 100}, {-50, 0}}) {
        Prefs().SetInt("OverallProgress", purchases);
        EXPECT_EQ(DataBase::overalProgress(), percent) << purchases;
    }
}

TEST_F(DataBaseTest, ListsKeepTheirStoredForms)
{
    DataBase::AddUnlockStats("speed");
    // The same stat again, this time by its enum member. Both forms lead to one stored name, and a
    // name already in the list is not added twice.
    DataBase::AddUnlockStats(DataBase::stats::speed);
    DataBase::AddUnlockSpecials(DataBase::specials::jetPack);
    DataBase::SetUnlockParachute("Pug");
    DataBase::SetUnlockPlatform("Helicopter");
    DataBase::AddUnlockedCharacterMechanic(CharacterMechanic::StayInAir);

    // Names follow the default entry, and each one ends with a comma, the last included.
    EXPECT_EQ(Prefs().GetString("UnlockStats"), "bounce,speed,");
    EXPECT_EQ(Prefs().GetString("UnlockSpecial"), "bomb,money,rainbow,jetPack,");
    EXPECT_EQ(Prefs().GetString("UnlockParachute"), "Amarillo,Pug,");
    EXPECT_EQ(Prefs().GetString("UnlockPlatform"), "LightAircraft,Helicopter,");
    // The mechanics list differs from the four above: commas stand between the names and none
    // follows the last.
    EXPECT_EQ(Prefs().GetString("Char_Mechanic_Unlocked"), "Default,StayInAir");
    EXPECT_TRUE(DataBase::IsCharacterMechanicUnlocked("StayInAir"));
    // Lookups must match whole names. "bom" is the start of the stored "bomb", and a plain
    // substring search would find it, as it would find the empty text.
    EXPECT_FALSE(DataBase::isUnlockSpecial("bom"));
    EXPECT_FALSE(DataBase::isUnlockSpecial(""));
}

TEST_F(DataBaseTest, EverythingForSaleHasAPrice)
{
    for (const auto skin : CountedMembers<DataBase::skins>()) {
        // The catalogue key is built from the member's name, so adding or renaming a skin without
        // its catalogue entry fails here.
        EXPECT_TRUE(DataBase::getSkinData(fmt::format("Skin_{}", EnumName(skin))));
    }
    for (const auto parachute : CountedMembers<DataBase::parachutes>()) {
        EXPECT_TRUE(DataBase::getParachuteData(fmt::format("Parachute_{}", EnumName(parachute))));
    }
    EXPECT_EQ(DataBase::getBoosterData(DataBase::booster::cameraBoost), "99");
    // This booster has no price, and asking for it gives an empty result that callers can test.
    EXPECT_FALSE(DataBase::getBoosterData(DataBase::booster::raquetBoostRevive));
}

TEST_F(DataBaseTest, DamagedValuesReadAsSomethingPlayable)
{
    // Each value below is out of range, of the wrong type or an unknown name. Numbers are pulled
    // to the nearest limit, as 99 to world 6 and 250 to 100 percent; text where a number belongs,
    // or the reverse, gives the default.
    Prefs().SetInt("MaxMapUnlocked", 99);
    Prefs().SetString("BossHealth", "many");
    Prefs().SetInt("DailyClaim", -4);
    Prefs().SetInt("Discount_speed", 250);
    Prefs().SetInt("GamesPlayed", INT_MAX);
    Prefs().SetString("Char_Platform", "../../secret");
    Prefs().SetString("Char_Skin", "NumberofType");
    Prefs().SetInt("Char_Mechanic", 2);
    // The closing comma is absent here. Appending "speed," directly would produce "rubbishspeed",
    // and the lookup at the end would fail.
    Prefs().SetString("UnlockStats", "bounce,rubbish");

    EXPECT_EQ(DataBase::GetMaxMapUnlocked(), 6);
    EXPECT_EQ(DataBase::GetBossHealth(), 5);
    EXPECT_EQ(DataBase::getDailyReward(), 0);
    EXPECT_EQ(DataBase::getDiscount("speed"), 100);
    // One more game on top of INT_MAX must not wrap round to a negative count.
    DataBase::IncreaseGamesPlayed();
    EXPECT_GT(DataBase::GetGamesPlayed(), 0);
    EXPECT_EQ(DataBase::GetSelectedCharacterPlatform(), "LightAircraft");
    EXPECT_EQ(DataBase::GetSelectedCharacterSkin(), "Standard");
    EXPECT_EQ(DataBase::GetCurrentCharacterMechanic(), "Default");
    DataBase::AddUnlockStats("speed");
    EXPECT_TRUE(DataBase::isUnlockStat("speed"));
}

TEST_F(DataBaseTest, TheFirstUndoneForcedStepDecidesWhereTheGameStarts)
{
    // Steps in ladder order, each with the flag expected while it is the first one undone.
    const std::pair<std::string_view, bool> ladder[] = {{"FirstUpg_Description", true},     {"FirstPlay", false},
                                                        {"SecondUpg_Description", true},    {"SecondPlay", false},
                                                        {"Notif_Booster_SmashReady", true}, {"PlayBooster", false},
                                                        {"Notif_Special_Upgrade", true}};
    for (const auto& [step, pending] : ladder) {
        // The flag is worked out by this call, so it has to run before the flag is read. The step
        // is marked done afterwards, which makes the next row the first undone one.
        DataBase::CheckMandatoryTutorialsAreDone();
        EXPECT_EQ(DataBase::IsTutorialPendingFromGameplay(), pending) << step;
        Prefs().SetInt(fmt::format("Tutorial_{}", step), 1);
    }
    DataBase::CheckMandatoryTutorialsAreDone();
    EXPECT_EQ(Prefs().GetInt("TutorialPendingFromGameplay"), 1);
}

TEST_F(DataBaseTest, TheNextReviveOfferCountsFromTheFinishedRuns)
{
    EXPECT_EQ(DataBase::GetNumSessionReviveViewWillBeCalled(), 5);
    Prefs().SetInt("GamesSessionsFullyCompleted", 7);
    // The offer is set to the finished runs plus three, here 7 + 3 = 10. A second call without
    // another finished run gives 10 again and does not add to the first result.
    DataBase::IncreaseNumSessionReviveViewWillBeCalled();
    DataBase::IncreaseNumSessionReviveViewWillBeCalled();
    EXPECT_EQ(DataBase::GetNumSessionReviveViewWillBeCalled(), 10);
}

TEST_F(DataBaseTest, OnlyAnotherTournamentsProgressIsDropped)
{
    DataBase::AddCollectableItems(40);
    DataBase::AcceptTournament();
    // Creating the tournament that is already stored, even twice, leaves its progress alone.
    DataBase::CreateTournament();
    DataBase::CreateTournament();
    EXPECT_EQ(Prefs().GetInt("Total_TCI"), 40);
    EXPECT_EQ(Prefs().GetInt("Current_TCI"), 40);

    // A different stored name marks the progress as belonging to another tournament, so the next
    // creation clears the total and the acceptance along with replacing the name.
    Prefs().SetString("TournamentName", "Xmas");
    DataBase::CreateTournament();
    EXPECT_EQ(Prefs().GetString("TournamentName"), "StPatricks");
    EXPECT_EQ(DataBase::GetTotalCollectableItems(), 0);
    EXPECT_FALSE(DataBase::IsTournamentAccepted());
}

TEST_F(DataBaseTest, TheTournamentExcludesItsFirstInstantAndIncludesItsLast)
{
    // The end is midnight on 19 March. From 5 March that is 14 * 86,400 = 1,209,600 seconds, and
    // from noon on the 10th it is 8.5 days, or 734,400. The start itself is not yet valid, the end
    // still is, and after it the remaining time stays at 0.
    const std::tuple<DateTime, bool, int> cases[] = {{{2021, 3, 5}, false, 1'209'600},
                                                     {{2021, 3, 10, 12}, true, 734'400},
                                                     {{2021, 3, 19}, true, 0},
                                                     {{2021, 3, 20}, false, 0}};
    for (const auto& [now, isValid, remaining] : cases) {
        clock->Set(now);
        EXPECT_EQ(DataBase::IsValidDateForTournament(), isValid) << now.ToString();
        EXPECT_EQ(DataBase::GetTournamentRemainingTime(), remaining) << now.ToString();
    }
}

TEST_F(DataBaseTest, ANewDayBeginsAtMidnightAndNeverBySettingTheClockBack)
{
    EXPECT_TRUE(DataBase::IsNewDayDailyReward());
    // Claiming at 23:59 shows that calendar dates are compared, not 24 hours: a minute later a new
    // day has begun.
    clock->Set({2021, 3, 5, 23, 59});
    DataBase::UpdateDateDailyClaim();
    EXPECT_EQ(Prefs().GetString("DailyDateClaim"), "03/05/2021");
    EXPECT_FALSE(DataBase::IsNewDayDailyReward());
    clock->Set({2021, 3, 6});
    EXPECT_TRUE(DataBase::IsNewDayDailyReward());
    // A clock set back before the claim gives no reward. As text, "12/31/2020" sorts after
    // "03/05/2021", so the dates must be compared as dates.
    clock->Set({2020, 12, 31});
    EXPECT_FALSE(DataBase::IsNewDayDailyReward());

    // An unreadable claim date counts as a new day, or the player could never claim again. The
    // last one has the right shape but names no real day.
    for (const char* damaged : {"soon", "//", "13/45/2021"}) {
        Prefs().SetString("DailyDateClaim", damaged);
        EXPECT_TRUE(DataBase::IsNewDayDailyReward()) << damaged;
    }
}

TEST_F(DataBaseTest, TheQuestIsTimedOnceAndCountsOnlyDuringTheContest)
{
    clock->Set({2020, 10, 5});
    ItemsByTime::registerTimeForItem("TobbinRescue", 0);
    clock->Advance(3600);
    EXPECT_FALSE(DataBase::isTobbinRescued());
    DataBase::TobbinRescued_SaveStats();
    EXPECT_TRUE(DataBase::isTobbinRescued());

    clock->Set({2020, 11, 1});
    // Saving again must not replace the finish date or the 3600 seconds measured by the first
    // save.
    DataBase::TobbinRescued_SaveStats();
    // The day comes first in this key, whereas DailyDateClaim puts the month first.
    EXPECT_EQ(Prefs().GetString("QuestFinish"), "05 / 10 / 2020");
    EXPECT_EQ(ItemsByTime::getDurationForItem("TobbinRescue"), 3600);
    // The rescue is still stored, but in November the contest is over and it no longer counts.
    EXPECT_FALSE(DataBase::isTobbinRescued());
}

} // namespace hk
