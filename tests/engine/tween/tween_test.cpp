/*
 * Steps tweens through frames of 1/60 second and checks where their nodes end up. A tween changes
 * nothing in the call that makes it, so each test sets up its nodes and callbacks and then counts
 * frames. A callback is tied to an owner node and is skipped once that node is destroyed.
 */
#include "engine/stage.h"

namespace hk {
namespace {

using Tweens = Stage;

TEST_F(Tweens, StartFromTheValueAtTheEndOfTheDelayAndWriteOnlyTheirAxis)
{
    Node& node = Node::Create("a");
    tween::MoveX(node, 10, 1).SetDelay(0.5F);
    node.SetActive(false);
    Frames(29);
    node.SetX(6);
    Frames(2);
    node.SetY(3);
    Frames(29);
    // 29 + 2 + 29 frames make 1 second, half of it delay. From the 6 set just before the delay
    // ended, 6 + 0.75 * 4 = 9.
    EXPECT_NEAR(node.Position().x, 9, 1e-3) << "OutQuad is three quarters there at half time";
    Frames(30);
    EXPECT_EQ(node.Position(), Vec3(10, 3, 0));
}

TEST_F(Tweens, OneStartedByACallbackWaitsForTheNextPass)
{
    Node& node = Node::Create("a");
    tween::MoveX(node, 1, 0).OnComplete(&node, [&] { tween::MoveY(node, 1, 0); });
    EXPECT_EQ(node.Position(), Vec3(0));
    Frames();
    EXPECT_EQ(node.Position(), Vec3(1, 0, 0));
    Frames();
    EXPECT_EQ(node.Position(), Vec3(1, 1, 0));
}

TEST_F(Tweens, DieWithTheirTargetAndSkipTheCallbacksOfTheDead)
{
    Node& target = Node::Create("target");
    Node& owner = Node::Create("owner");
    Node& child = Node::Create("child", &target);
    Node& doomed = Node::Create("doomed");
    int calls = 0;
    tween::LocalMoveX(child, 1, 0.1F).OnComplete(&owner, [&] { ++calls; });
    tween::MoveX(doomed, 1, 0.1F).OnComplete(&target, [&] { ++calls; });
    tween::MoveX(target, 1, 0.1F).OnComplete(&target, [&] { ++calls; });
    tween::Kill(target);
    owner.Destroy();
    doomed.Destroy();
    Frames(10);
    EXPECT_EQ(calls, 0);
    // Destroying the owner silences the callback but not the tween, and killing the parent's
    // tweens leaves the child's running.
    EXPECT_EQ(child.Position().x, 1);
}

TEST_F(Tweens, OnlyUnscaledOnesRunWhileTimeStandsStill)
{
    Node& node = Node::Create("a");
    Time::SetScale(0);
    tween::MoveX(node, 1, 0.1F);
    tween::MoveY(node, 1, 0.1F).SetLoops(3, LoopKind::Yoyo).SetUnscaled();
    Frames(12);
    // 12 frames are 0.2 seconds, two of the three legs of 0.1, so y is back at 0.
    EXPECT_NEAR(node.Position().y, 0, 1e-3);
    Frames(12);
    EXPECT_EQ(node.Position(), Vec3(0, 1, 0));
}

TEST_F(Tweens, OverlappingPunchesLeaveNoDrift)
{
    for (const bool rewinds : {false, true}) {
        Node& button = Node::Create("button");
        for (int tap = 0; tap < 5; ++tap) {
            tween::PunchScale(button, Vec3(-0.15F), 0.3F, 8).OnComplete(&button, [&] {
                if (rewinds) {
                    tween::Rewind(button);
                }
            });
            Frames(4);
            // Without this look at the first punch, the final check would pass for a tween that
            // does nothing.
            EXPECT_TRUE(tap > 0 || button.LocalScale() != Vec3(1));
        }
        Frames(30);
        EXPECT_EQ(button.LocalScale(), Vec3(1));
    }
}

} // namespace
} // namespace hk
