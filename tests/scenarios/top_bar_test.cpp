#include "drive/player/fair_player.h"
#include "engine/core/enum_names.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "game/screens/game_view.h"
#include "game/screens/ui_controller.h"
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
    return box[0].get<float>() < area.max.x && area.min.x < box[2].get<float>() && box[1].get<float>() < area.max.y &&
           area.min.y < box[3].get<float>();
}

/// What a part shows of itself: all that is drawn of it goes together.
float Alpha(const Node& part)
{
    return part.Get<Drawable>().color.a;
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

class TopBarPause : public MinigameScenario {};

TEST_F(TopBarPause, StillPausesWhileTheHeroIsBehindIt)
{
    Prepare(Special::spider);
    Reach();
    // Held still where the button is.
    Time::SetScale(0);
    const Node& pause = *Ui().gameView->GetNode().FindChild("Pause");
    const Vec3 onScreen =
        CameraView::Interface().WorldToScreen(pause.TransformPoint(Vec3(pause.LocalRect().Center(), 0)));
    Hero().GetNode().SetPosition(Camera::MainView().ScreenToWorld(onScreen));
    Do("wait 0.5");
    const nlohmann::json box = State("heroBox");
    ASSERT_TRUE(Overlap(box, OnScreen(pause, -kInside))) << box.dump();
    EXPECT_LE(Alpha(pause), 0.5F);
    ASSERT_TRUE(CanPress("Pause"));
    Do("press Pause");
    EXPECT_EQ(State("view"), "PauseView");
}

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
