#include "engine/animation/rig.h"
#include "game/data/database.h"
#include "scenarios/journey.h"

namespace hk {
namespace {

/// Every run here meets the boss behind its first portal, but for the last of the whole story.
class Boss : public Journey {
protected:
    void SetUp() override
    {
        Journey::SetUp();
        SetBossTesting(true);
    }

    void SetBossTesting(bool isOn)
    {
        PatchAsset("scenes/MainScene.yaml", "(isBossTesting: \\w+\\s+)?mainCharacterPrefab:",
                   fmt::format("isBossTesting: {}\n        mainCharacterPrefab:", isOn));
    }

    /// Meets him at exactly that speed, and tells how the run ends.
    TypeNPCDie Duel(float speed)
    {
        FlyUntil([] { return Level().isFinalStageBossFight; });
        Level().maximumSpeed = speed;
        FlyUntil([speed] {
            Level().currentSpeed = Hero().fightBoss ? Level().currentSpeed : speed;
            return Hero().fightBoss;
        });
        return FlyToDeath();
    }
};

TEST_F(Boss, BeatsAHeroWhoIsTooSlowAndIsNotHurt)
{
    EXPECT_EQ(Duel(443.9F), TypeNPCDie::ByBoss);
    Do("until view GameOverView 15");
    EXPECT_EQ(DataBase::GetBossHealth(), 5);
    EXPECT_FALSE(DataBase::IsBossDefeated());
}

TEST_F(Boss, IsWornDownByEvenHitsAcrossRuns)
{
    Do("set BossHealth 2");
    EXPECT_EQ(Duel(444), TypeNPCDie::ByBoss);
    Quit();
    EXPECT_EQ(Stored("BossHealth"), 1);
    EXPECT_EQ(Duel(452), TypeNPCDie::Defeat);
    EXPECT_TRUE(DataBase::IsBossDefeated());
}

TEST_F(Boss, ARacquetTurnsALossIntoAWin)
{
    PackRacquet();
    EXPECT_EQ(Duel(400), TypeNPCDie::Defeat);
}

TEST_F(Boss, OnceBeatenHeFreesTobbinAndTheLastPortalLeadsToTheEndlessLevel)
{
    EXPECT_EQ(Duel(452.5F), TypeNPCDie::Defeat);
    Do("wait 1");
    ASSERT_NE(Node::Find("Tobbin"), nullptr);
    EXPECT_NEAR(Node::Find("Tobbin")->Position().y, -4, 0.01);
    const float feetY = Hero().skeletonAnimation->GetNode().Position().y;
    EXPECT_NEAR(feetY, Level().ground->Position().y, 0.01);
    PressWhenReady("CloseComic");

    SetBossTesting(false);
    FlyUntil("world", 6);
    EXPECT_TRUE(Level().isInfiniteLevel);
    const float entered = Level().GetCharacterDistance();
    FlyUntil([entered] { return Level().GetCharacterDistance() > entered + 2 * kWorldLength; });
    EXPECT_FALSE(Level().worldPortal->IsEnabled());
    EXPECT_EQ(Node::Find("Boss"), nullptr);
}

} // namespace
} // namespace hk
