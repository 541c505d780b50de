#include "drive/player/fair_player.h"
#include "engine/core/enum_names.h"
#include "engine/core/time.h"
#include "engine/render/bounds_painter.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/systems.h"
#include "game/player/minigames/plane_minigame_object.h"
#include "game/run/camera_control.h"
#include "game/screens/game_view.h"
#include "game/screens/ui_controller.h"
#include "game/screens/ui_tweens.h"
#include "scenarios/minigame_scenario.h"

namespace hk {
namespace {

using Special = ProfileNames::specials;

/// The parts along the top of the run's display.
constexpr std::array<std::string_view, 4> kParts{"Coins", "WorldStrip", "Speed", "Pause"};
/// How long the hero must have been behind a part, or clear of it, before it must have faded, or come back.
constexpr double kSettleSeconds = 0.6;
/// Around a part's rectangle: he is behind it only well inside, and clear of it only well outside, in pixels.
constexpr float kInside = 12;
constexpr float kOutside = 40;

/// In fractions of the screen from the top left, as the driver gives the hero's box.
Rect OnScreen(const Node& part, float grow)
{
    const Rect local = part.LocalRect();
    const CameraView view = CameraView::Interface();
    const Vec2 low = Vec2(view.WorldToScreen(part.TransformPoint(Vec3(local.min, 0)))) - grow;
    const Vec2 high = Vec2(view.WorldToScreen(part.TransformPoint(Vec3(local.max, 0)))) + grow;
    const Vec2 size = Screen::Size();
    return {{low.x / size.x, 1 - high.y / size.y}, {high.x / size.x, 1 - low.y / size.y}};
}

bool Overlap(const nlohmann::json& box, const Rect& area)
{
    return Rect{{box[0].get<float>(), box[1].get<float>()}, {box[2].get<float>(), box[3].get<float>()}}.Overlaps(area);
}

/// What a part shows of itself: all that is drawn of it goes together.
float Alpha(const Node& part)
{
    return part.AllInChildren<Drawable>().front()->color.a;
}

struct Shape {
    std::string_view name;
    Vec2 size;
};

const std::array kShapes{Shape{"Wide", {1280, 720}}, Shape{"Square", {1024, 768}}, Shape{"Cinema", {1680, 720}}};

/// Where the hero flies behind the top bar, and then leaves it.
class TopBar : public MinigameScenario, public testing::WithParamInterface<std::tuple<Shape, Special>> {
protected:
    void SetUp() override
    {
        options.size = std::get<Shape>(GetParam()).size;
        MinigameScenario::SetUp();
    }

    struct Watch {
        double behind = 0;
        double clear = 0;
        int fadedSeen = 0;
        int backSeen = 0;
    };
};

TEST_P(TopBar, FadesWhileTheHeroIsBehindItAndComesBackAfter)
{
    Prepare(std::get<Special>(GetParam()));
    Reach();
    std::map<std::string_view, Watch> watches;
    FairPlayer(Play()).PlayUntil(
        [&] {
            const nlohmann::json box = State("heroBox");
            const double dt = Time::UnscaledDelta();
            for (const std::string_view name : kParts) {
                const Node& part = *Ui().gameView->GetNode().FindChild(name);
                Watch& watch = watches[name];
                const bool behind = !box.is_null() && Overlap(box, OnScreen(part, -kInside));
                const bool clear = box.is_null() || !Overlap(box, OnScreen(part, kOutside));
                watch.behind = behind ? watch.behind + dt : 0;
                watch.clear = clear ? watch.clear + dt : 0;
                if (watch.behind >= kSettleSeconds) {
                    EXPECT_LE(Alpha(part), 0.5F) << name << " hides the hero, at " << box.dump();
                    ++watch.fadedSeen;
                }
                if (watch.clear >= kSettleSeconds && watch.fadedSeen > 0) {
                    EXPECT_EQ(Alpha(part), 1) << name << " stays faded after the hero has gone, at " << box.dump();
                    ++watch.backSeen;
                }
            }
            return false;
        },
        60);
    int faded = 0;
    for (const auto& [name, watch] : watches) {
        faded += watch.fadedSeen;
        EXPECT_EQ(watch.fadedSeen > 0, watch.backSeen > 0) << name << " never came back";
    }
    if (std::get<Special>(GetParam()) == Special::spider) {
        EXPECT_GT(faded, 0) << "the hero never came behind the top bar";
    }
}

/// The hero held still at time scale 0, wherever a test puts him.
class TopBarStill : public MinigameScenario {
protected:
    void SetUp() override
    {
        MinigameScenario::SetUp();
        Prepare(Special::spider);
        Reach();
        Time::SetScale(0);
    }

    /// Puts him at that point of the screen, in pixels, and lets the bar look at him.
    void HoldHeroAt(Vec3 onScreen)
    {
        Hero().GetNode().SetPosition(Camera::MainView().ScreenToWorld(onScreen));
        Do("wait 0.6");
    }

    static const Node& Part(std::string_view name) { return *Ui().gameView->GetNode().FindChild(name); }

    static Vec3 Centre(const Node& part)
    {
        return CameraView::Interface().WorldToScreen(part.TransformPoint(Vec3(part.LocalRect().Center(), 0)));
    }
};

TEST_F(TopBarStill, EachPartFadesBehindHimAndComesBackAfter)
{
    // The boss's bar shows only in the boss fight.
    Ui().gameView->ShowBossBar();
    // Well below the bar, in the middle of the screen.
    const Vec3 clear(Screen::Size() / 2.0F, Centre(Part("Pause")).z);
    for (const std::string_view name : {"Coins", "WorldStrip", "Speed", "Pause", "BossHealth"}) {
        const Node& part = Part(name);
        HoldHeroAt(Centre(part));
        const nlohmann::json box = State("heroBox");
        ASSERT_TRUE(Overlap(box, OnScreen(part, -kInside))) << name << ": " << box.dump();
        EXPECT_LE(Alpha(part), 0.5F) << name << " hides the hero";
        HoldHeroAt(clear);
        ASSERT_FALSE(Overlap(State("heroBox"), OnScreen(part, kOutside))) << name;
        EXPECT_EQ(Alpha(part), 1) << name << " stays faded after the hero has gone";
    }
}

TEST_F(TopBarStill, PauseStillPausesWhileTheHeroIsBehindIt)
{
    const Node& pause = Part("Pause");
    HoldHeroAt(Centre(pause));
    ASSERT_TRUE(Overlap(State("heroBox"), OnScreen(pause, -kInside)));
    EXPECT_LE(Alpha(pause), 0.5F);
    ASSERT_TRUE(CanPress("Pause"));
    Do("press Pause");
    EXPECT_EQ(State("view"), "PauseView");
}

/// What a node draws, measured where it is drawn: on the interface, or in the world.
Rect Drawn(const Node& node, bool interface)
{
    BoundsPainter painter;
    const DrawOrder order = DrawOrder::Of(node);
    for (Drawable* drawable : interface ? order.interface : order.world) {
        drawable->Draw(painter);
    }
    return painter.Drawn().value();
}

/// The plane that waits high in the sky, before the hero has come up to it.
class WaitingPlane : public MinigameScenario, public testing::WithParamInterface<Shape> {
protected:
    void SetUp() override
    {
        options.size = GetParam().size;
        MinigameScenario::SetUp();
        Prepare(Special::airplane);
    }

    bool ReachTheRun()
    {
        return FairPlayer(Play()).PlayUntil([this] { return State("view") == "GameView"; }, 30);
    }

    static Node& Plane()
    {
        const auto planes = Sys().scene.Root().AllInChildren<PlaneMinigameObject>();
        EXPECT_EQ(planes.size(), 1U);
        return planes.front()->GetNode();
    }

    /// Where it is drawn, or would be, were it seen.
    static Rect Where()
    {
        Drawable& body = *Plane().AllInChildren<Drawable>().front();
        const float alpha = std::exchange(body.color.a, 1.0F);
        const Rect plane = Drawn(Plane(), false);
        body.color.a = alpha;
        return plane;
    }

    /// The camera eases towards its highest, and counts as there this near it.
    static constexpr float kNearTheTop = 0.05F;
};

/// The launch looks at the sky a little below its top, where the top edge of the screen cuts the plane off across
/// the top bar's band, and so do the first moments of the run. It comes into sight only where it is seen whole under
/// the bar, with the camera at its highest, or out of the view, above it.
TEST_P(WaitingPlane, ComesIntoSightOnlyClearOfTheTopBar)
{
    Do("wait 1");
    ASSERT_EQ(State("view"), "LaunchView");
    const Rect launch = Where();
    const Rect view = Camera::MainView().Visible();
    ASSERT_TRUE(launch.min.y < view.max.y && view.max.y < launch.max.y) << "the launch screen's top edge cuts it";
    EXPECT_EQ(Alpha(Plane()), 0);

    std::optional<std::pair<float, Rect>> firstSeen;
    ASSERT_TRUE(FairPlayer(Play()).PlayUntil(
        [&] {
            if (Alpha(Plane()) > 0 && !firstSeen) {
                firstSeen.emplace(Camera::MainView().Visible().max.y, Where());
            }
            return State("view") == "GameView" && Alpha(Plane()) == 1;
        },
        30))
        << "it never came into sight";
    ASSERT_TRUE(firstSeen);
    const auto [viewTop, plane] = *firstSeen;
    EXPECT_TRUE(viewTop >= GameCamera().topRightBounds.y - kNearTheTop || plane.min.y > viewTop)
        << "it came into sight cut off by the top edge at " << viewTop << ", its lowest at " << plane.min.y;
}

/// With the camera at its highest and at each zoom of a run, the plane's grab rail hangs below every part of the top
/// bar, where it is seen whole: never between the parts, or through one that has faded for the hero.
TEST_P(WaitingPlane, HangsItsRailBelowTheTopBar)
{
    ASSERT_TRUE(ReachTheRun());
    // The rail is the lowest of the plane, and thinner than this.
    constexpr float kRailDepth = 0.2F;
    const float railTop = Where().min.y + kRailDepth;
    const float skyTop = GameCamera().topRightBounds.y;
    const Rect screen = CameraView::Interface().Visible();
    for (const std::string_view name : kParts) {
        const Node& part = *Ui().gameView->GetNode().FindChild(name);
        const float partBottom = (Drawn(part, true).min.y - screen.min.y) / screen.Size().y;
        for (const float zoom : {5.4F, 6.7F}) {
            const float railHeight = (railTop - (skyTop - 2 * zoom)) / (2 * zoom);
            EXPECT_LT(railHeight, partBottom) << name << " at zoom " << zoom;
            EXPECT_GT(railHeight, 0.5F) << "the rail is low in the view at zoom " << zoom;
        }
    }
}

/// The run's display, once the run has begun.
class RunDisplay : public MinigameScenario, public testing::WithParamInterface<Shape> {
protected:
    void SetUp() override
    {
        options.size = GetParam().size;
        MinigameScenario::SetUp();
        ASSERT_TRUE(FairPlayer(Play()).PlayUntil([this] { return State("view") == "GameView"; }, 30));
    }
};

/// A hold bar closes with a punch of 0.4 of its size. It stands off the bottom edge by enough for all of that punch,
/// its icon included, so that none of it is taken back to keep the bar on the screen.
TEST_P(RunDisplay, LeavesTheHoldBarsRoomForTheirWholePunch)
{
    for (const std::string_view name : {"HoverBar", "SurfBar"}) {
        Node& bar = *Ui().gameView->GetNode().FindChild(name);
        bar.SetActive(true);
        EXPECT_FLOAT_EQ(PunchThatFits(bar, 0.4F), 0.4F) << name;
        bar.SetActive(false);
    }
}

INSTANTIATE_TEST_SUITE_P(Each, RunDisplay, testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Each, WaitingPlane, testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Each, TopBar,
                         testing::Combine(testing::ValuesIn(kShapes),
                                          testing::Values(Special::wingsuit, Special::spider, Special::jetPack,
                                                          Special::spaceship, Special::airplane)),
                         [](const auto& info) {
                             return fmt::format("{}{}", std::get<Shape>(info.param).name,
                                                EnumName(std::get<Special>(info.param)));
                         });

} // namespace
} // namespace hk
