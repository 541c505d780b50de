/*
 * Runs the spawn director on the launch screen and checks which spawners are on, how wide their
 * gaps are, and how a party and the stop and undo calls change both. A test makes a player with a
 * count of finished runs, which together with the world decides the kinds. Arm switches the
 * director on, GoTo then moves the distance towards the portal, and Armed reads the result back
 * from the spawners' own flags.
 */
#include "engine/audio/audio.h"
#include "game/data/data_manager.h"
#include "game/data/database.h"
#include "game/run/enemies/suricata_controller.h"
#include "game/run/level_manager.h"
#include "game/run/scrolling/moving_object.h"
#include "game/run/scrolling/simple_object_pooler.h"
#include "game/run/spawning/distance_spawner.h"
#include "game/run/spawning/spawn_manager.h"
#include "scenarios/run_scenario.h"

#include <set>

namespace hk {
namespace {

using enum SpawnManager::TypeSpawner;
using Kinds = std::set<SpawnManager::TypeSpawner>;

class Spawning : public RunScenario {
protected:
    /// Arms the director on the launch screen, where the distance moves only when it is told to.
    void Arm(int world = 1)
    {
        Do("wait 0.1");
        Level().level = world;
        Spawns().StartSpawning(true, /*settingUpFirstDistances=*/true);
        Do("wait 0.1");
    }

    void GoTo(float fractionOfWorld)
    {
        // The distance is a share of the way to the portal: 0.9 stands at nine tenths of
        // portalDistance. The wait that follows gives the director frames in which to react.
        Level().UpdateCharacterDistance(Level().portalDistance * fractionOfWorld);
        Do("wait 0.3");
    }

    static Kinds Armed()
    {
        Kinds armed;
        for (const auto kind : EnumValues<SpawnManager::TypeSpawner>()) {
            if (Spawns().SpawnerOf(kind).Spawning) {
                armed.insert(kind);
            }
        }
        return armed;
    }
};

TEST_F(Spawning, BringsMoreKindsWithRunsAndWorlds)
{
    // The sets do not simply grow from row to row: the rockets of the third row are missing from
    // the fourth, despite its extra run and later world, and return in the fifth.
    const struct {
        int finishedRuns;
        int world;
        Kinds more;
    } cases[] = {
        {0, 4, {}},
        {1, 1, {Bomb}},
        {2, 1, {Bomb, Rocket, RocketFly}},
        {3, 2, {Bomb, Sharpteeth}},
        {4, 3, {Bomb, Rocket, RocketFly, Money, Sharpteeth, SharpTeethSilver, SickAir}},
        {9, 4, {Bomb, Rocket, RocketFly, Money, Sharpteeth, SharpTeethSilver, SickAir, SharpTeethKing}},
    };
    // The rows are const, so the binding takes a copy, to which the two kinds common to them can
    // be added.
    for (auto [finishedRuns, world, expected] : cases) {
        NewPlayer(finishedRuns);
        Arm(world);
        GoTo(0.9F);
        expected.insert({NormalGround, NormalAir});
        EXPECT_EQ(Armed(), expected) << finishedRuns << " runs, world " << world;
    }
}

TEST_F(Spawning, LaysGroupsOutWithTheirGaps)
{
    NewPlayer();
    Do("wait 0.1");
    BaseEnemyLuck luck;
    // Equal ends leave a random draw one possible value. The 3.9 counts as three to a group, its
    // fraction dropped.
    luck.gap_Min_X = luck.gap_Max_X = 0.5F;
    luck.delay_Enemies_Min = luck.delay_Enemies_Max = 3.9F;
    luck.delay_Distance_Min_x = luck.delay_Distance_Max_x = 4;
    DistanceSpawner& spawner = Spawns().SpawnerOf(Money);
    spawner.SetLuckData(&luck);
    spawner.Spawning = true;
    Do("wait 5");

    const auto& row = spawner.GetNode().Get<SimpleObjectPooler>().Copies();
    ASSERT_GE(row.size(), 7U);
    for (int index = 1; index < 7; ++index) {
        const float gap =
            row[index]->Position().x - row[index - 1]->Position().x - row[index]->Get<MovingObject>().Size.x;
        // Copies 3 and 6 open a new group and stand 4 behind the last one; copies 1, 2, 4 and 5
        // follow at 0.5.
        EXPECT_NEAR(gap, index % 3 == 0 ? 4 : 0.5, 0.001) << index;
    }
}

TEST_F(Spawning, APartyTightensThePhaseAndGivesItBack)
{
    NewPlayer(9);
    Arm(2);
    GoTo(0.5F);
    const DistanceSpawner& walkers = Spawns().SpawnerOf(NormalGround);
    const NormalGroundLuck& luck = *Tuning().normalGroundLuck;
    EXPECT_EQ(walkers.MaximumGap.x, luck.rate_Phase_2_Max_X);

    Spawns().StartPartyMode();
    Do("wait 0.3");
    // A party borrows the gap of phase 4 and shortens it by the increment: an increment of 0.2
    // would leave 80% of it.
    EXPECT_NEAR(walkers.MaximumGap.x, luck.rate_Phase_4_Max_X * (1 - Tuning().luckDataIncrementPercentage), 0.001);
    EXPECT_FALSE(Armed().contains(Sharpteeth));
    EXPECT_GT(GetAudio().Parameter("musicSpeed"), 1);

    // The party has already run for 0.3 s, so waiting its whole duration again surely passes its
    // end.
    Play().Wait(Spawns().partyMode.partyModeDuration);
    EXPECT_FALSE(Spawns().isPartyModeActive);
    EXPECT_EQ(walkers.MaximumGap.x, luck.rate_Phase_2_Max_X);
    EXPECT_EQ(GetAudio().Parameter("musicSpeed"), 1);
}

TEST_F(Spawning, APartialStopIsUndoneOnceAndAFullStopIsNot)
{
    NewPlayer(9, /*consent=*/true);
    PatchAsset("templates/run/spawn_manager.yaml", "gift_meerkat", "gift_meerkat, probabilityLevel_1: 1");
    Arm();
    // Switched on by hand, so that the partial stop has something to take away and the undo
    // something to give back.
    Spawns().SpawnerOf(NormalAir).Spawning = true;
    Spawns().StopSpawning({NormalAir, RocketFly});
    EXPECT_FALSE(Armed().contains(NormalAir));
    EXPECT_TRUE(Armed().contains(NormalGround));

    // A party's end arms the director in between; two arming routines would send two meerkats.
    Spawns().StopPartyMode();
    Spawns().ResetLastConfig();
    EXPECT_TRUE(Armed().contains(NormalAir));
    GoTo(0.7F);
    EXPECT_EQ(Node::AllOfType<SuricataController>().size(), 1U);

    Spawns().StopSpawning();
    Spawns().ResetLastConfig();
    GoTo(0.9F);
    EXPECT_EQ(Armed(), Kinds());
}

} // namespace
} // namespace hk
