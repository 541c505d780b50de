#include "drive/game_state.h"
#include "drive/player/fair_player.h"
#include "engine/render/camera.h"
#include "scenarios/minigame_scenario.h"

namespace hk {
namespace {

using Special = ProfileNames::specials;

struct Shape {
    std::string_view name;
    Vec2 size;
};

/// The camera frames the run by the shape of the screen.
const std::array kShapes{Shape{"Wide", {1280, 720}}, Shape{"Square", {1024, 768}}, Shape{"Cinema", {1680, 720}}};
constexpr std::array<std::uint64_t, 3> kSeeds{1, 2, 3};
/// A run through the five worlds ends by itself well before this; one with a minigame that keeps coming does not.
constexpr double kLongestRun = 150;
/// The box around a turned part is larger than its ink, by up to this share of the screen.
constexpr double kSlack = 0.015;

/// What a run is about: the five short worlds, one minigame that keeps coming, or a portal shield that no speed breaks.
struct Theme {
    std::string_view name;
    std::optional<Special> minigame;
    const char* hardShield = nullptr;
};

void PrintTo(const Theme& theme, std::ostream* out)
{
    *out << theme.name;
}

/// How far below the ground's surface he may be drawn as he lies on it: his head dips into the grass, no further.
constexpr double kSinking = 0.03;

/// Where the ground's surface is drawn, in fractions of the screen from the top.
double GroundLine()
{
    const Vec3 onScreen = Camera::MainView().WorldToScreen({0, Level().ground->Position().y, 0});
    return 1 - onScreen.y / Screen::Size().y;
}

/// The nearest that the hero came to one edge of the screen, and what he was doing then.
struct Closest {
    double margin = 1;
    std::string when;
};

/// Whole runs on several seeds at one shape of screen, with the hero's box watched at every frame.
class HeroInView : public MinigameScenario, public testing::WithParamInterface<std::tuple<Shape, Theme>> {
protected:
    void SetUp() override
    {
        options.size = std::get<Shape>(GetParam()).size;
        MinigameScenario::SetUp();
        const Theme& theme = std::get<Theme>(GetParam());
        if (theme.minigame) {
            Prepare(*theme.minigame);
        }
        if (theme.hardShield != nullptr) {
            Tune(theme.hardShield, 1000);
        }
    }

    /// The left, right and bottom edges, and the top one while he launches and while he hangs from the plane. High in
    /// the sky he may pass under the top bar, but the parachute that opens there, and the plane that takes him where he
    /// touches it, stay inside the screen.
    void Watch(std::uint64_t seed)
    {
        const nlohmann::json box = State("heroBox");
        if (box.is_null()) {
            return;
        }
        const nlohmann::json state = State("hero");
        const bool watchTop = state == "FirstLaunchState" || state == "PlaneMinigameState";
        const std::array margins{box[0].get<double>(), 1 - box[2].get<double>(), 1 - box[3].get<double>(),
                                 watchTop ? box[1].get<double>() : 1};
        for (std::size_t edge = 0; edge < margins.size(); ++edge) {
            if (margins[edge] < closest[edge].margin) {
                closest[edge] = {margins[edge], fmt::format("seed {}, {} at {:.1f} s, box {}", seed,
                                                            State("hero").dump(), Play().Elapsed(), box.dump())};
            }
        }
    }

    std::array<Closest, 4> closest;
};

TEST_P(HeroInView, StaysInsideTheSidesAndBottomAndUnderTheTopWhileLaunchingOrOnThePlane)
{
    const Theme& theme = std::get<Theme>(GetParam());
    for (const std::uint64_t seed : kSeeds) {
        Quit();
        options.seed = seed;
        FairPlayer(Play()).PlayUntil(
            [&] {
                Watch(seed);
                return false;
            },
            kLongestRun);
        if (theme.hardShield != nullptr) {
            // Thrown off the shield, he has dropped to the ground and lies there.
            EXPECT_EQ(Hero().GetCharacterTypeDie(), TypeNPCDie::OnPortal) << "seed " << seed;
            const nlohmann::json box = State("heroBox");
            EXPECT_LE(box[3].get<double>(), GroundLine() + kSinking) << "seed " << seed << ", lying in the ground";
        }
    }
    if (theme.minigame) {
        EXPECT_GT(Starts(), 0) << "the minigame never came";
    } else if (theme.hardShield == nullptr) {
        EXPECT_EQ(State("world"), 5) << "the runs never reached the last world";
    }
    constexpr std::array<std::string_view, 4> kEdges{"left", "right", "bottom", "top"};
    for (std::size_t edge = 0; edge < kEdges.size(); ++edge) {
        EXPECT_GE(closest[edge].margin, -kSlack) << "past the " << kEdges[edge] << " edge: " << closest[edge].when;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Each, HeroInView,
    testing::Combine(testing::ValuesIn(kShapes),
                     testing::Values(Theme{"Worlds"}, Theme{"EntryShield", {}, "portalShield_1_BreakSpeed"},
                                     Theme{"ExitShield", {}, "portalShield_2_BreakSpeed"},
                                     Theme{"wingsuit", Special::wingsuit}, Theme{"spider", Special::spider},
                                     Theme{"jetPack", Special::jetPack}, Theme{"spaceship", Special::spaceship},
                                     Theme{"airplane", Special::airplane})),
    [](const auto& info) {
        return fmt::format("{}{}", std::get<Shape>(info.param).name, std::get<Theme>(info.param).name);
    });

} // namespace
} // namespace hk
