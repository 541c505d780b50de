#include "engine/core/content_error.h"
#include "game/player/minigames/spider_minigame_state.h"
#include "game/player/minigames/wingsuit_minigame_state.h"
#include "game/run/collectables/coin.h"
#include "game/run/game_control.h"
#include "game/run/spawning/spawn_manager.h"
#include "platform/prefs_store.h"
#include "scenarios/minigame_scenario.h"

namespace hk {
namespace {

constexpr int kPurse = 100;
constexpr int kOldRecord = 5;
constexpr int kFinishedRuns = 20;

/// Stands for a file of the game that is damaged and first met once the hero lies dead, such as a picture that is
/// painted only then.
class DamagedOnceHeDies : public Component {
public:
    void OnFrame() override
    {
        if (Hero().GetCharacterTypeDie() != TypeNPCDie::None) {
            throw ContentError("art/effects/dust.svg: not a picture");
        }
    }
};

/// Stands for a damaged file met while the screen fades out of a run that the player has left.
class DamagedAsHeLeaves : public Component {
public:
    void OnFrame() override
    {
        if (Game().isLoadingScene) {
            throw ContentError("art/ui/fade.svg: not a picture");
        }
    }
};

/// Stands for a damaged file that is first met once `when` holds.
class DamagedAsSoonAs : public Component {
public:
    std::function<bool()> when;

    void OnFrame() override
    {
        if (when()) {
            throw ContentError("art/effects/sparks.svg: not a picture");
        }
    }
};

class CutShortRun;

/// How a run comes to its end before its time.
struct Cut {
    const char* name;
    /// Plays until the game cannot go on, or until the player leaves.
    std::function<void(CutShortRun&)> play;
    /// The profile holds what the run earned afterwards.
    bool keepsTheRun;
    /// And a death in the world where it ended.
    bool countsADeath;
    /// The coins and alien coins of a minigame under way, beyond those of the run as it stood.
    int minigameCoins = 0;
    int minigameAlienCoins = 0;
};

class CutShortRun : public MinigameScenario, public testing::WithParamInterface<Cut> {
public:
    /// A minigame that pays 100 coins for all its pickups.
    void Enter(Special minigame)
    {
        Tune(R"(\w+MinigameData\.sc_Obtained_BaseValue)", 100);
        Tune(R"(\w+MinigameData\.sc_Obtained_Exponent)", 2);
        Tune(R"(\w+MinigameData\.sc_Obtained_Multiplicator)", 1);
        Prepare(minigame);
        Reach();
    }

    /// Gives an effect a file of particles of its own, damaged, which is read as the effect is first made.
    void DamageEffect(std::string_view name)
    {
        const std::string file = fmt::format("templates/{}.yaml", name);
        try {
            PatchAsset(file, "layers:\n", "layers:\n      - {from: damaged}\n");
        } catch (const std::runtime_error&) {
            // It has no particles of its own yet.
            PatchAsset(file, "components:\n", "components:\n  ParticleSystem: {layers: [{from: damaged}]}\n");
        }
        WriteAsset("particles/damaged.yaml", "burst: [\n");
    }

    static void DamageWhatHeMeetsAsSoonAs(std::function<bool()> when)
    {
        Node::Create("damage").Add<DamagedAsSoonAs>().when = std::move(when);
    }

    void FlyUntilTheGameEnds()
    {
        FlyUntil([] { return false; });
        ADD_FAILURE() << "the game went on";
    }

    void Fall() { Tune("speedGroundPenalty", 80); }

    void DamageWhatHeMeetsAsHeDies()
    {
        Play().Start();
        Node::Create("damage").Add<DamagedOnceHeDies>();
    }

    void LeaveFromThePauseWindowIntoADamagedFile()
    {
        PressWhenReady("Pause");
        PressWhenReady("Restart");
        Node::Create("damage").Add<DamagedAsHeLeaves>();
        EXPECT_THROW(Play().WaitUntil([] { return false; }, 5), ContentError);
    }

    using Journey::FlyUntil;
    using Journey::options;
    using Journey::PackRacquet;
    using Journey::Play;
    using Journey::Quit;
    using Journey::WriteAsset;
    using MinigameScenario::kPrize;
    using MinigameScenario::Wins;
    using RunScenario::PlayUntil;
};

// A broken install or a fault of the game is no doing of the player's: he keeps what the run had earned, as its game
// over would have paid it, and a death only if he died and was not on his way back. One who leaves in mid-run keeps
// nothing of it, as ever. A minigame under way pays as if a portal had cut it short there.
TEST_P(CutShortRun, KeepsWhatTheRunEarnedUnlessThePlayerLeft)
{
    const Cut& cut = GetParam();
    Do(fmt::format("set coins {}\nset MaxDistance {}", kPurse, kOldRecord));
    cut.play(*this);
    const LevelManager& run = Level();
    const int coins = run.normalCoins;
    const int alienCoins = run.alienCoins + cut.minigameAlienCoins;
    const int distance = ToInt(run.GetCharacterDistance());
    const int world = run.level;
    ASSERT_GT(distance, kOldRecord);
    Quit();

    const bool keeps = cut.keepsTheRun;
    EXPECT_EQ(Stored("coins"), kPurse + (keeps ? coins + cut.minigameCoins : 0));
    EXPECT_EQ(Stored("alienCoins"), keeps && alienCoins > 0 ? nlohmann::json(alienCoins) : nlohmann::json());
    EXPECT_EQ(Stored("MaxDistance"), keeps ? distance : kOldRecord);
    // The first world is open from the start.
    EXPECT_EQ(Stored("MaxMapUnlocked"), keeps && world > 1 ? nlohmann::json(world) : nlohmann::json());
    EXPECT_EQ(Stored("GamesSessionsFullyCompleted"), kFinishedRuns + (keeps ? 1 : 0));
    EXPECT_EQ(Stored(fmt::format("Stats_DeathsCounter_World_{}", world)),
              cut.countsADeath ? nlohmann::json(1) : nlohmann::json());
}

INSTANTIATE_TEST_SUITE_P(
    Each, CutShortRun,
    testing::Values(Cut{"TheSceneryOfALaterWorldIsDamaged",
                        [](CutShortRun& test) {
                            test.WriteAsset("templates/Levels_BG/BG_Spawners_Level_3.yaml", "name: [\n");
                            EXPECT_THROW(test.FlyUntilTheGameEnds(), ContentError);
                        },
                        true, false},
                    Cut{"AFileMetAsHeLiesDeadIsDamaged",
                        [](CutShortRun& test) {
                            test.Fall();
                            test.DamageWhatHeMeetsAsHeDies();
                            EXPECT_THROW(test.FlyUntilTheGameEnds(), ContentError);
                        },
                        true, true},
                    // Paid by its game over already, and not again.
                    Cut{"AFileMetOnTheWayToTheResultsIsDamaged",
                        [](CutShortRun& test) {
                            test.Fall();
                            test.FlyUntil([] { return Level().isFullyGameOver; });
                            Node::Create("damage").Add<DamagedOnceHeDies>();
                            EXPECT_THROW(test.Play().WaitUntil([] { return false; }, 5), ContentError);
                        },
                        true, true},
                    Cut{"AFileMetAsARacquetIsToBringHimBackIsDamaged",
                        [](CutShortRun& test) {
                            test.Fall();
                            test.PackRacquet();
                            test.DamageWhatHeMeetsAsHeDies();
                            EXPECT_THROW(test.FlyUntilTheGameEnds(), ContentError);
                        },
                        true, false},
                    // As the game's own loop does, the frames leave the writing to the writer, which meets an error
                    // that nothing foresaw; the frame after that takes it back and ends the game.
                    Cut{"TheProfilesWriterFails",
                        [](CutShortRun& test) {
                            test.Quit();
                            test.options.waitForEachSave = false;
                            test.FlyUntil("world", 2);
                            Prefs().FailNextWrite(std::make_exception_ptr(std::runtime_error("the writer tripped")));
                            EXPECT_THROW(test.FlyUntilTheGameEnds(), SaveFault);
                        },
                        true, false},
                    // 12 of the 30 coins along the rings, and 11 of the 36 pickups of the drones with the prize's
                    // place, which counts as taken.
                    Cut{"AFileMetInTheWingsuitIsDamaged",
                        [](CutShortRun& test) {
                            test.Enter(ProfileNames::specials::wingsuit);
                            Hero().wingsuitMinigameState->AddCollectedItems(12);
                            CutShortRun::DamageWhatHeMeetsAsSoonAs([] { return true; });
                            EXPECT_THROW(test.FlyUntilTheGameEnds(), ContentError);
                        },
                        true, false, 40},
                    Cut{"AFileMetInTheSpiderIsDamaged",
                        [](CutShortRun& test) {
                            test.Enter(ProfileNames::specials::spider);
                            Hero().spiderMinigameState->AddCollectedItems(11);
                            CutShortRun::DamageWhatHeMeetsAsSoonAs([] { return true; });
                            EXPECT_THROW(test.FlyUntilTheGameEnds(), ContentError);
                        },
                        true, false, 33},
                    // Won, it has paid already, its prize too, and the way back to the normal state pays nothing
                    // more.
                    Cut{"AFileMetAsTheSpiderIsWonIsDamaged",
                        [](CutShortRun& test) {
                            test.Enter(ProfileNames::specials::spider);
                            CutShortRun::DamageWhatHeMeetsAsSoonAs([&test] { return test.Wins() > 0; });
                            EXPECT_THROW(test.PlayUntil([] { return false; }, 40), ContentError);
                            EXPECT_TRUE(Hero().isRunningMinigame);
                        },
                        true, false},
                    // The spaceship pays its coins as it is won, and its prize at the end of the flight that follows.
                    Cut{"AFileMetAsTheSpaceshipIsWonIsDamaged",
                        [](CutShortRun& test) {
                            test.Enter(ProfileNames::specials::spaceship);
                            Spawns().StopSpawning();
                            CutShortRun::DamageWhatHeMeetsAsSoonAs([&test] { return test.Wins() > 0; });
                            EXPECT_THROW(test.PlayUntil([] { return false; }, 40), ContentError);
                        },
                        true, false, 0, CutShortRun::kPrize},
                    Cut{"AFileMetAsAPrizeFliesToHimIsDamaged",
                        [](CutShortRun& test) {
                            test.Enter(ProfileNames::specials::spaceship);
                            Spawns().StopSpawning();
                            CutShortRun::DamageWhatHeMeetsAsSoonAs([] {
                                const std::vector<Coin*> coins = Node::AllOfType<Coin>();
                                return std::any_of(coins.begin(), coins.end(), [](const Coin* coin) {
                                    return coin->typeCoin == Coin::TypeCoin::Monster && coin->characterToFollow;
                                });
                            });
                            EXPECT_THROW(test.PlayUntil([] { return false; }, 40), ContentError);
                        },
                        true, false, 0, CutShortRun::kPrize},
                    // Each minigame's end and the run's settling make the pay before they show or load anything.
                    Cut{"TheWingsuitsLoseSuitEffectIsDamaged",
                        [](CutShortRun& test) {
                            test.DamageEffect("effects/wingsuit/lose_suit");
                            test.Enter(ProfileNames::specials::wingsuit);
                            Hero().wingsuitMinigameState->AddCollectedItems(12);
                            CutShortRun::DamageWhatHeMeetsAsSoonAs([] { return true; });
                            EXPECT_THROW(test.FlyUntilTheGameEnds(), ContentError);
                        },
                        true, false, 40},
                    Cut{"TheSmokeAfterAWonJetpackIsDamaged",
                        [](CutShortRun& test) {
                            test.DamageEffect("effects/player/trails_smoke_black");
                            test.Enter(ProfileNames::specials::jetPack);
                            CutShortRun::DamageWhatHeMeetsAsSoonAs([&test] { return test.Wins() > 0; });
                            EXPECT_THROW(test.PlayUntil([] { return false; }, 40), ContentError);
                        },
                        true, false, 0, CutShortRun::kPrize},
                    // Met as its ending begins, with the prize on its way to him.
                    Cut{"TheSmokeAsAWonJetpackEndsIsDamaged",
                        [](CutShortRun& test) {
                            test.DamageEffect("effects/player/trails_smoke_black");
                            test.Enter(ProfileNames::specials::jetPack);
                            EXPECT_THROW(test.PlayUntil([] { return false; }, 40), ContentError);
                            EXPECT_GT(test.Wins(), 0);
                        },
                        true, false, 0, CutShortRun::kPrize},
                    Cut{"ThePrizeCoinIsDamaged",
                        [](CutShortRun& test) {
                            test.DamageEffect("effects/coin/monster");
                            test.Enter(ProfileNames::specials::spaceship);
                            Spawns().StopSpawning();
                            EXPECT_THROW(test.PlayUntil([] { return false; }, 40), ContentError);
                        },
                        true, false, 0, CutShortRun::kPrize},
                    // Paid as it reaches him, and not again.
                    Cut{"TheSparkleOfAPrizeReachingHimIsDamaged",
                        [](CutShortRun& test) {
                            test.DamageEffect("effects/coin/collect_gold");
                            test.Enter(ProfileNames::specials::spaceship);
                            Spawns().StopSpawning();
                            EXPECT_THROW(test.PlayUntil([] { return false; }, 40), ContentError);
                            EXPECT_GT(Level().alienCoins, 0);
                        },
                        true, false},
                    Cut{"ThePlayerLeaves", [](CutShortRun& test) { test.FlyUntil("world", 2); }, false, false},
                    Cut{"ThePlayerLeftFromThePauseWindow",
                        [](CutShortRun& test) {
                            test.FlyUntil("world", 2);
                            test.LeaveFromThePauseWindowIntoADamagedFile();
                        },
                        false, false}),
    [](const auto& cut) { return cut.param.name; });

} // namespace
} // namespace hk
