/*
 * Flies the hero into the boss at chosen speeds and checks who wins, what carries over to the next
 * run, what the speed readout shows and where the boss's health bar hangs. The fixture patches the
 * main scene before a run, and Duel takes the flight from launch to the hero's end. Tests that fly
 * more than once quit between runs, while stored values such as the boss's health carry on unless
 * a test sets them.
 */
#include "engine/animation/rig.h"
#include "engine/render/bounds_painter.h"
#include "engine/render/camera.h"
#include "game/data/database.h"
#include "game/player/player_controller.h"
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

    // The optional group in the pattern takes in a flag written by an earlier call, so calling
    // this again replaces the value instead of adding a second line.
    void SetBossTesting(bool isOn)
    {
        PatchAsset("scenes/MainScene.yaml", "(isBossTesting: \\w+\\s+)?mainCharacterPrefab:",
                   fmt::format("isBossTesting: {}\n        mainCharacterPrefab:", isOn));
    }

    /// Meets him at exactly that speed, under that limit, and tells how the run ends. `watch` sees every frame after.
    TypeNPCDie Duel(
        float speed, float limit, const std::function<void()>& watch = [] {})
    {
        FlyUntil([] { return Level().isFinalStageBossFight; });
        Level().maximumSpeed = limit;
        // Writes the speed anew at each check until the fight begins, so nothing gained or lost on
        // the way alters it; from then on the clash alone governs it.
        FlyUntil([speed] {
            if (!Hero().fightBoss) {
                Level().currentSpeed = speed;
                Level().AddSpeed(0);
            }
            return Hero().fightBoss;
        });
        // A win ends the wait as well, since beating the boss sets the type to Defeat; ByBoss is
        // the loss.
        FlyUntil([&] {
            watch();
            return Hero().GetCharacterTypeDie() != TypeNPCDie::None;
        });
        return Hero().GetCharacterTypeDie();
    }

    TypeNPCDie Duel(float speed) { return Duel(speed, speed); }
};

TEST_F(Boss, BeatsAHeroWhoIsTooSlowAndIsNotHurt)
{
    // Just under the 444 at which the next test finds that the hero's strike lands.
    EXPECT_EQ(Duel(443.9F), TypeNPCDie::ByBoss);
    Do("until view GameOverView 15");
    EXPECT_EQ(DataBase::GetBossHealth(), 5);
    EXPECT_FALSE(DataBase::IsBossDefeated());
}

TEST_F(Boss, IsWornDownByEvenHitsAcrossRuns)
{
    // The hit at 444 takes health from 2 to 1 though the hero loses; the next run, at 452,
    // finishes him.
    Do("set BossHealth 2");
    EXPECT_EQ(Duel(444), TypeNPCDie::ByBoss);
    Quit();
    EXPECT_EQ(Stored("BossHealth"), 1);
    EXPECT_EQ(Duel(452), TypeNPCDie::Defeat);
    EXPECT_TRUE(DataBase::IsBossDefeated());
}

TEST_F(Boss, ARacquetTurnsALossIntoAWin)
{
    // Without the racquet 400 would lose, being well below the 443.9 that already does.
    PackRacquet();
    EXPECT_EQ(Duel(400), TypeNPCDie::Defeat);
}

TEST_F(Boss, OnceBeatenHeFreesTobbinAndTheLastPortalLeadsToTheEndlessLevel)
{
    EXPECT_EQ(Duel(452.5F), TypeNPCDie::Defeat);
    Do("wait 1");
    ASSERT_NE(Node::Find("Tobbin"), nullptr);
    EXPECT_NEAR(Node::Find("Tobbin")->Position().y, -4, 0.01);
    // The skeleton's node stands at his feet, so its height should match the ground's.
    const float feetY = Hero().skeletonAnimation->GetNode().Position().y;
    EXPECT_NEAR(feetY, Level().ground->Position().y, 0.01);
    PressWhenReady("CloseComic");

    // Takes back the fixture's setting, so that the rest of the story runs to its last portal
    // without the early boss.
    SetBossTesting(false);
    FlyUntil("world", 6);
    EXPECT_TRUE(Level().isInfiniteLevel);
    const float entered = Level().GetCharacterDistance();
    // Two further world lengths give a portal or a boss time to turn up, if one still could.
    FlyUntil([entered] { return Level().GetCharacterDistance() > entered + 2 * kWorldLength; });
    EXPECT_FALSE(Level().worldPortal->IsEnabled());
    EXPECT_EQ(Node::Find("Boss"), nullptr);
}

TEST_F(Boss, TheSpeedReadoutFollowsTheHeroAsHeSlowsToAHaltAfterEveryClash)
{
    // Both strike, or the hero wins and his speed doubles before it falls; he comes under his limit, or over it
    // with the decay under way.
    struct Clash {
        float speed;
        float limit;
    };
    for (const auto& [speed, limit] : {Clash{444, 444}, Clash{444, 300}, Clash{452.5F, 452.5F}, Clash{452.5F, 300}}) {
        SCOPED_TRACE(fmt::format("{} under {}", speed, limit));
        // Undoes the previous clash, whose win or damage would otherwise carry into this one.
        Do("set BossDefeated 0\nset BossHealth 5");
        std::string overLimitInWhite;
        std::optional<SpeedReadout> whenSlow;
        Duel(speed, limit, [&] {
            const SpeedReadout shown = ReadSpeed();
            if (shown.speed > shown.limit && !shown.isInLimitColour && overLimitInWhite.empty()) {
                overLimitInWhite = fmt::format("{}/{}", shown.speed, shown.limit);
            }
            // Overwritten on every slow frame, so it ends up holding the last reading before the
            // halt.
            if (Level().currentSpeed > 0 && Level().currentSpeed < 50) {
                whenSlow = shown;
            }
        });
        EXPECT_EQ(overLimitInWhite, "") << "a speed over the limit shown in white";
        ASSERT_TRUE(whenSlow);
        // Allows the readout to trail the true speed by up to 70; one stuck at 444 would fail.
        EXPECT_LT(whenSlow->speed, 50 + 70) << "the readout stood still while he slowed";
        EXPECT_FALSE(whenSlow->isInLimitColour);
        Quit();
    }
}

/// In pixels, from the bottom left.
Rect OnScreen(const Rect& box, const CameraView& view)
{
    const Vec2 low(view.WorldToScreen(Vec3(box.min, 0)));
    const Vec2 high(view.WorldToScreen(Vec3(box.max, 0)));
    // Sorts the corners afresh, so the box stays valid whichever way the view turns its axes.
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
        // The first shape, 1280x720, sets the gap and so matches itself; the other two are held to
        // it within 0.002 of the height, about 1.5 pixels.
        wideGap = wideGap.value_or(gap);
        EXPECT_NEAR(gap, *wideGap, 0.002F) << where;

        BoundsPainter painter;
        // Measures what the body really draws, through the world's camera, whereas the bar is
        // measured through the interface's; only in pixels can the two be compared.
        for (Drawable* drawable : DrawOrder::Of(*boss.FindChild("Body")).world) {
            drawable->Draw(painter);
        }
        ASSERT_TRUE(painter.Drawn()) << where;
        EXPECT_GT(barBox.min.y, OnScreen(*painter.Drawn(), Camera::MainView()).max.y) << "over his crown at " << where;
        for (const char* part : {"Coins", "WorldStrip", "Speed", "Pause"}) {
            // Heights grow upwards, so the bar's top must lie below the lowest edge of each part.
            EXPECT_LT(barBox.max.y, OnScreen(BoxOf(*Node::Find(part)), CameraView::Interface()).min.y)
                << "over the top bar's " << part << " at " << where;
        }
        Quit();
    }
}

} // namespace
} // namespace hk
