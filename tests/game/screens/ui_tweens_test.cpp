/*
 * Checks that a punch, a passing growth of a node, is cut down so that the node stays inside the
 * visible interface. The fixture builds unit squares and measures what they draw. The test first
 * compares the answer of PunchThatFits with a worked value, then plays the punch frame by frame
 * and holds the drawn bounds against the same `screen`.
 */
#include "engine/engine.h"
#include "engine/prelude.h"
#include "engine/render/bounds_painter.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "game/screens/ui_tweens.h"

#include <gtest/gtest.h>

namespace hk {
namespace {

constexpr float kFrame = 1.0F / 60;

class UiTweensTest : public testing::Test {
protected:
    /// A plain square on the interface, one unit a side, around `at`.
    static Node& Square(Vec2 at)
    {
        Node& square = Node::Create("square");
        square.layer = "UI";
        square.SetSize({1, 1});
        square.SetPosition({at, 0});
        square.Add<Image>();
        return square;
    }

    // Measures through a painter what the node's interface drawables cover, so a scaled square
    // gives its scaled bounds.
    static Rect Drawn(const Node& node)
    {
        BoundsPainter painter;
        for (Drawable* drawable : DrawOrder::Of(node).interface) {
            drawable->Draw(painter);
        }
        return painter.Drawn().value();
    }

    // Must stay above `screen`: members are built in order, and the visible area is read once the
    // engine is up.
    Engine engine{{.assetFolders = {HOLLOWKITE_ASSETS}}};
    Rect screen = CameraView::Interface().Visible();
};

TEST_F(UiTweensTest, APunchGrowsNoFurtherThanTheEdgeOfTheScreen)
{
    struct Case {
        const char* name;
        Vec2 at;
        float punch;
        // The nearest edge decides: 0.55 from the left leaves 0.05 beyond the half width of 0.5, a
        // growth of 0.1, though the bottom at 0.65 would allow 0.3.
        float fitting;
    };
    const std::array cases{
        Case{"in the middle", screen.Center(), 0.4F, 0.4F},
        // Half a unit wide, 0.6 from the right edge: it may grow by a fifth.
        Case{"by the right edge", {screen.max.x - 0.6F, 0}, 0.4F, 0.2F},
        Case{"by the bottom left corner", screen.min + Vec2(0.55F, 0.65F), 0.4F, 0.1F},
        Case{"already over the top edge", {0, screen.max.y}, 0.4F, 0},
        Case{"shrinking by the edge", {screen.max.x - 0.5F, 0}, -0.15F, -0.15F},
    };
    for (const Case& one : cases) {
        const Ref square = &Square(one.at);
        engine.RunFrame(kFrame);
        EXPECT_NEAR(PunchThatFits(*square, one.punch), one.fitting, 1e-4F) << one.name;
        // Without growth the largest scale would say nothing about the punch, so these cases end
        // here.
        if (one.fitting <= 0) {
            square->Destroy();
            continue;
        }
        PunchAndRewind(*square, one.punch, 0.3F);
        float largest = 0;
        // 24 frames last 0.4 seconds, longer than the 0.3 given to the punch.
        for (int frame = 0; frame < 24; ++frame) {
            engine.RunFrame(kFrame);
            largest = std::max(largest, square->LocalScale().x);
            const Rect drawn = Drawn(*square);
            EXPECT_TRUE(drawn.min.x >= screen.min.x - 1e-3F && drawn.max.x <= screen.max.x + 1e-3F &&
                        drawn.min.y >= screen.min.y - 1e-3F && drawn.max.y <= screen.max.y + 1e-3F)
                << one.name << " at frame " << frame;
        }
        // The peak may fall between two frames, hence the wider tolerance.
        EXPECT_NEAR(largest, 1 + one.fitting, 0.02F) << one.name << " punched as far as it fits";
        square->Destroy();
    }
}

} // namespace
} // namespace hk
