#include "engine/animation/rig.h"
#include "engine/render/bounds_painter.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "game/data/database.h"
#include "game/player/player_controller.h"
#include "game/screens/game_view.h"
#include "game/screens/ui_controller.h"
#include "scenarios/boxes.h"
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

/// The speed that the run's readout shows, before its limit.
int ShownSpeed()
{
    std::string shown = Ui().gameView->GetNode().FindChild("Speed")->FindChild("Value")->Get<Text>().text;
    shown.resize(shown.find('/'));
    std::erase(shown, ',');
    return std::stoi(shown);
}

TEST_F(Boss, TheSpeedReadoutFallsWithTheHeroAfterEveryClash)
{
    // Both strike at the first speed, the hero wins at the second; either way he slows to a halt.
    for (const float speed : {444.0F, 452.5F}) {
        SCOPED_TRACE(speed);
        FlyUntil([] { return Level().isFinalStageBossFight; });
        Level().maximumSpeed = speed;
        FlyUntil([speed] {
            Level().currentSpeed = Hero().fightBoss ? Level().currentSpeed : speed;
            return Hero().fightBoss;
        });
        std::optional<int> shownWhenSlow;
        FlyUntil([&] {
            const bool over = Hero().GetCharacterTypeDie() != TypeNPCDie::None;
            if (!over && Level().currentSpeed > 0 && Level().currentSpeed < 50) {
                shownWhenSlow = ShownSpeed();
            }
            return over;
        });
        ASSERT_TRUE(shownWhenSlow.has_value());
        EXPECT_LT(*shownWhenSlow, 50 + 70) << "the readout stood still while he slowed";
        Quit();
    }
}

/// In pixels, from the bottom left.
Rect OnScreen(const Rect& box, const CameraView& view)
{
    const Vec2 low(view.WorldToScreen(Vec3(box.min, 0)));
    const Vec2 high(view.WorldToScreen(Vec3(box.max, 0)));
    return {glm::min(low, high), glm::max(low, high)};
}

TEST_F(Boss, HisHealthBarHangsAsHighAboveHimAtEveryShapeAndUnderTheTopBar)
{
    std::optional<float> wideGap;
    for (const Vec2 size : {Vec2(1280, 720), Vec2(1680, 720), Vec2(1024, 768)}) {
        const std::string where = fmt::format("{}x{}", size.x, size.y);
        Quit();
        options.size = size;
        FlyUntil([] { return Hero().fightBoss; });
        const Node& boss = *Node::Find("Boss");
        const Node& bar = *Node::Find("BossHealth");
        const Rect barBox = OnScreen(BoxOf(bar), CameraView::Interface());

        // Above his point by the same share of the screen's height as at 16:9, where it is as he was drawn for.
        const float gap = (barBox.Center().y - Camera::MainView().WorldToScreen(boss.Position()).y) / size.y;
        wideGap = wideGap.value_or(gap);
        EXPECT_NEAR(gap, *wideGap, 0.002F) << where;

        BoundsPainter painter;
        for (Drawable* drawable : DrawOrder::Of(*boss.FindChild("Body")).world) {
            drawable->Draw(painter);
        }
        ASSERT_TRUE(painter.Drawn()) << where;
        EXPECT_GT(barBox.min.y, OnScreen(*painter.Drawn(), Camera::MainView()).max.y) << "over his crown at " << where;
        for (const char* part : {"Coins", "WorldStrip", "Speed", "Pause"}) {
            EXPECT_LT(barBox.max.y, OnScreen(BoxOf(*Node::Find(part)), CameraView::Interface()).min.y)
                << "over the top bar's " << part << " at " << where;
        }
        Quit();
    }
}

} // namespace
} // namespace hk
