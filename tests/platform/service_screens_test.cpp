/*
 * Exercises the bundled services' own screens for ads, achievements and leaderboards in a running
 * engine. The fixture steps the platform and the engine together by hand, taps buttons through the
 * nodes' names, and reads results from text nodes and from the answers that closed ads leave in
 * `closes`. Each test starts from a throwaway platform.
 */
#include "engine/content/assets.h"
#include "engine/engine.h"
#include "engine/prelude.h"
#include "engine/render/camera.h"
#include "engine/render/picture.h"
#include "engine/ui/text.h"
#include "platform/files.h"
#include "platform/local/local_services.h"
#include "platform/local/screens/leaderboard_line.h"
#include "platform/platform.h"

#include <gtest/gtest.h>

namespace hk {
namespace {

class ServiceScreensTest : public testing::Test {
protected:
    // Runs before the members are destroyed, so it counts faults from the engine's and platform's
    // construction and from the test, but not from their teardown.
    ~ServiceScreensTest() override { EXPECT_EQ(log::FaultCount(), faultsBefore); }

    void Run(float seconds)
    {
        constexpr float kFrame = 1.0F / 60;
        // At least one frame runs, so Run(0) is the way to let a sent event or a service's answer
        // take effect.
        for (int frame = 0; frame < std::max(ToInt(seconds / kFrame), 1); ++frame) {
            platform.Update();
            engine.RunFrame(kFrame);
        }
    }

    void Press(const char* button)
    {
        const Vec2 point = CameraView::Interface().WorldToScreen(Ref(Node::Find(button))->Position());
        engine.Send({.kind = InputEvent::Kind::Down, .position = point});
        engine.Send({.kind = InputEvent::Kind::Up, .position = point});
        Run(0);
    }

    static std::string TextOf(const char* node) { return Ref(Node::Find(node))->Get<Text>().text; }

    void ShowRewardedAd()
    {
        platform.Bundled().host.screens->ShowAd(AdKind::Rewarded, [this](bool watched) { closes.push_back(watched); });
    }

    // Order matters here: the fault count is taken before anything can log, and the engine reads
    // its asset folder from the platform.
    int faultsBefore = log::FaultCount();
    Platform platform{{.throwaway = true}};
    Engine engine{{.assetFolders = {platform.GetFolders().assets}}};
    std::vector<bool> closes;
};

TEST_F(ServiceScreensTest, ARewardedAdCountsFiveSecondsInTheForeground)
{
    ShowRewardedAd();
    Run(4.8F);
    // The 2 seconds without focus would bring 4.8 to 6.8, past the five needed; the ad must still
    // close as unwatched.
    engine.Send({.kind = InputEvent::Kind::FocusLost});
    Run(2);
    engine.Send({.kind = InputEvent::Kind::FocusGained});
    Press("CloseAd");

    // Even with game time stopped, 5.1 seconds of frames earn the reward, so the count cannot
    // depend on the time scale.
    Time::SetScale(0);
    ShowRewardedAd();
    Run(5.1F);
    Press("CloseAd");
    EXPECT_EQ(closes, (std::vector{false, true}));
}

TEST_F(ServiceScreensTest, AnAdHaltsPlayKeepsTheBackKeyAndLeavesTheTimeScaleAlone)
{
    struct Game : Component {
        // Gathers with |= because a press may last a single frame, and the check comes only at the
        // end.
        void OnAfterFrame() override { sawInput |= Input::BackPressed() || Input::Pressed(); }
        bool sawInput = false;
    };
    const Game& game = Node::Create("Game").Add<Game>();
    ShowRewardedAd();
    Run(1);
    Press("Poster");
    // Set while the ad is open: closing it must keep this 0.5 rather than put back the scale it
    // found.
    Time::SetScale(0.5F);
    engine.Send({.kind = InputEvent::Kind::KeyDown, .key = InputEvent::kBackKey});
    Run(0);
    EXPECT_EQ(closes, std::vector{false});
    EXPECT_FALSE(game.sawInput);
    EXPECT_EQ(Time::Now(), 0);

    // One second at half scale gives 0.5; the margin of 0.02 allows for about two frames of 1/120.
    Run(1);
    EXPECT_NEAR(Time::Now(), 0.5F, 0.02F);
}

TEST_F(ServiceScreensTest, PopUpsTakeTurnsAndTheListPagesBothWays)
{
    Services().games.SignIn({});
    Run(0);
    // Both unlocks come in the same frame, so their cards must queue: the first shows at 1 second,
    // the second at 4, none at 7.
    Services().games.ReportProgress("clouds", 100, {});
    Services().games.ReportProgress("speed_50", 100, {});
    Run(1);
    EXPECT_EQ(TextOf("Name"), "Head in the Clouds");
    Run(3);
    EXPECT_EQ(TextOf("Name"), "Tailwind");
    Run(3);
    EXPECT_EQ(Node::Find("Name"), nullptr);

    Services().games.ShowAchievements();
    Run(1);
    // Going back from the first page wraps to the tenth, and going on from there wraps to the
    // first.
    Press("PreviousPage");
    EXPECT_EQ(TextOf("Page"), "10 / 10");
    Press("NextPage");
    EXPECT_EQ(TextOf("Name"), "Tailwind");
    Press("CloseList");
    EXPECT_EQ(Node::Find("Page"), nullptr);
}

TEST_F(ServiceScreensTest, ABoardShowsEveryPlaceWithTheTopThreeMedalledAndThePlayerPickedOut)
{
    // The stored scores leave out the player, whose 50 then falls between Cy's 60 and Di's 5, for
    // fourth place.
    ReplaceFile(platform.Bundled().host.File("games.json"),
                R"({"leaderboards": {"st_patrick": {"Ada": 9000, "Bo": 70, "Cy": 60, "Di": 5}}})");
    Services().games.SignIn({});
    Run(0);
    Services().games.ReportScore("st_patrick", 50, {});
    Run(0);
    Services().games.ShowLeaderboard("st_patrick");
    Run(1);
    EXPECT_EQ(TextOf("Title"), "St Patrick's Tournament");

    std::vector<std::string> lines;
    for (const LeaderboardLine* line : Ref(Node::Find("Grid"))->AllInChildren<LeaderboardLine>()) {
        if (line->GetNode().IsActiveSelf()) {
            const Node& node = line->GetNode();
            const auto text = [&node](const char* child) { return Ref(node.FindChild(child))->Get<Text>().text; };
            // A medal stands in for the rank's number, so the first three lines begin with "medal"
            // and the fourth with "4".
            lines.push_back(fmt::format("{} {} {}{}", node.FindChild("Medal")->IsActiveSelf() ? "medal" : text("Rank"),
                                        text("Player"), text("Score"),
                                        node.FindChild("Own")->IsActiveSelf() ? " (own)" : ""));
        }
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"medal Ada 9,000", "medal Bo 70", "medal Cy 60", "4 Player 50 (own)",
                                               "5 Di 5"}));
    Press("CloseList");
    EXPECT_EQ(Node::Find("Title"), nullptr);
}

TEST_F(ServiceScreensTest, EveryAchievementHasItsPicture)
{
    for (const GamesCatalogue::Entry& achievement : platform.Bundled().games.Catalogue().achievements) {
        EXPECT_TRUE(Picture::Find(achievement.icon)) << achievement.id;
    }
}

} // namespace
} // namespace hk
