/*
 * Plays small rigs written as inline YAML and checks which clip is current, where nodes end up and
 * which pictures a painter is given. Both fixtures build on Stage and pass their files to Boot,
 * then make the rig from a template. Since selfAdvancing is false, the rig's time moves on only
 * where a test calls Advance, so the moments can be worked out by hand.
 */
#include "engine/animation/rig.h"
#include "engine/render/painter.h"
#include "engine/stage.h"

#include <set>

namespace hk {
namespace {

class Rigs : public Stage {
protected:
    // The hand is listed before the arm that it hangs from, so the rig has to cope with bones in
    // either order. The hand also carries the node Torch.
    void SetUp() override
    {
        Boot({{"rigs/arm.yaml", R"(
sheet: none
mix: 0
bones: [{name: hand, parent: arm, at: [100, 0], node: Torch}, {name: arm}]
clips:
  Idle: {length: 1, loop: true, events: [[0, Ping]]}
  Lower: {length: 0.5, next: Idle, bones: {arm: {angle: [[0, 0], [0.5, 90]]}}, show: {Torch: [[0, false], [0.2, true]]}}
triggers: {Drop: Lower}
)"},
              {"templates/arm.yaml",
               "{name: a, components: {Probe: , Rig: {rig: arm, selfAdvancing: false}}, children: [{name: Torch}]}"}});
        rig = Template::Find("arm").Instantiate().Get<Rig>();
        // Reads the diary and drops what making the rig wrote there, so that a test finds only its
        // own entries.
        Diary();
    }

    std::string_view After(float seconds)
    {
        rig->Advance(seconds);
        return rig->CurrentClip();
    }

    Ref<Rig> rig;
};

TEST_F(Rigs, AQueuedClipWaitsForThePassToEndOrForItsDelay)
{
    // At a time scale of 2 the 0.6 s become 1.2 s of the clip, which is 0.2 into its second pass.
    // That pass ends 0.4 s later: after 0.35 s Idle still plays, after 0.45 s Lower has begun.
    rig->Play("Idle", true).timeScale = 2;
    After(0.6F);
    rig->Queue("Lower", false);
    // The delay of 2 counts from the start of Lower, not from its end at 0.5 s. Lower begins 1 s
    // into the test, so Idle is due at 3 s: the checks fall at 2.95 s and 3.05 s.
    rig->Queue("Idle", true, 2);
    EXPECT_EQ(After(0.35F), "Idle");
    EXPECT_EQ(After(0.1F), "Lower");
    EXPECT_EQ(After(1.9F), "Lower");
    // The arm has turned by 90 degrees, which carries the hand from the right to straight below.
    // The 100 units of the rig make one unit of the scene.
    EXPECT_LT(glm::distance(rig->GetNode().Child(0).Position(), {0, -1, 0}), 1e-4) << "holds its last pose";
    EXPECT_EQ(After(0.1F), "Idle");
}

TEST_F(Rigs, TriggersShowNodesFollowOnAndCallActionsOnceAPass)
{
    rig->SetTrigger("Drop");
    // Torch is shown from 0.2 s on. At 0.1 s it is hidden, and Node::Find does not find it.
    After(0.1F);
    EXPECT_EQ(Node::Find("Torch"), nullptr);
    EXPECT_EQ(After(0.5F), "Idle");
    EXPECT_NE(Node::Find("Torch"), nullptr);
    // Idle begins at 0.5 s and the steps end at 0.1 + 0.5 + 8 * 0.25 = 2.6 s. Its passes start at
    // 0.5, 1.5 and 2.5 s, each with one ping at its time 0.
    for (int step = 0; step < 8; ++step) {
        After(0.25F);
    }
    EXPECT_EQ(Diary(), Lines(3, "a ping"));
}

/// Tells what a rig draws and what it asks to have ready.
class PartsPainter : public Painter {
public:
    void Draw(Picture picture, const Affine& /*toWorld*/, Color /*color*/) override { drawn.insert(picture.Source()); }
    void Expect(Picture picture, const Affine& /*toWorld*/) override { expected.insert(picture.Source()); }
    void DrawStretched(Picture /*picture*/, const Rect& /*rect*/, const Affine& /*toWorld*/, Color /*color*/,
                       std::span<const Vec2> /*clip*/) override
    {
    }
    void DrawTiled(Picture /*picture*/, const Rect& /*rect*/, Vec2 /*offset*/, const Affine& /*toWorld*/,
                   Color /*color*/) override
    {
    }
    void DrawStrip(Picture /*picture*/, std::span<const StripPoint> /*points*/, const Affine& /*toWorld*/) override {}
    void DrawText(const std::string& /*text*/, const TextStyle& /*style*/, const Rect& /*box*/,
                  const Affine& /*toWorld*/, Color /*color*/) override
    {
    }
    void SetAdditive(bool /*additive*/) override {}
    void PushClip(std::span<const Vec2> /*outline*/, const Affine& /*toWorld*/, bool /*keepInside*/) override {}
    void PopClip() override {}

    // Sources are compared by address, so a part must yield the same source each time it is looked
    // up.
    std::set<const PictureSource*> drawn;
    std::set<const PictureSource*> expected;
};

class RigParts : public Stage {
protected:
    void SetUp() override
    {
        Boot({{"rigs/face.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">
  <g id="calm"><rect width="10" height="10"/></g><g id="dizzy"><rect width="10" height="10"/></g>
  <g id="wail"><rect width="10" height="10"/></g><g id="cap"><rect width="10" height="10"/></g>
  <g id="tail"><rect width="10" height="10"/></g></svg>)"},
              {"rigs/face.yaml", R"(
mix: 0
bones: [{name: head, part: calm}, {name: hat, part: cap}, {name: tail}]
clips:
  Idle: {length: 1, loop: true, bones: {hat: {alpha: [[0, 0]]}}}
  Hit: {length: 1, bones: {head: {part: [[0, dizzy], [0.5, wail]]}}}
)"},
              {"templates/face.yaml", "{name: f, components: {Rig: {rig: face, selfAdvancing: false}}}"}});
    }

    static const PictureSource* Part(std::string_view id) { return Picture::Part("rigs/face.svg", id, {}).Source(); }
};

TEST_F(RigParts, EveryPartThatAClipMaySwapInOrShowIsAskedForAheadAndNothingElse)
{
    // The face's other looks come on at a hit, the hidden hat shows, the tail has no part: each of the first two is
    // asked for while the rig is drawn, and so is the face's calm look while the hit shows another.
    Rig& rig = Template::Find("face").Instantiate().Get<Rig>();
    const auto part = &RigParts::Part;
    using Parts = std::set<const PictureSource*>;

    PartsPainter idle;
    rig.Play("Idle", true);
    // Drawn straight after Play, with no Advance between: the hat's alpha of 0 at time 0 must
    // already hold, or the cap would be drawn.
    rig.Draw(idle);
    EXPECT_EQ(idle.drawn, Parts{part("calm")});
    EXPECT_EQ(idle.expected, (Parts{part("dizzy"), part("wail"), part("cap")}));

    PartsPainter hit;
    rig.Play("Hit", false);
    // At 0.6 s the key at 0.5 has replaced dizzy with wail. Hit says nothing of the hat's alpha,
    // so the cap shows again and moves from the expected parts to the drawn ones.
    rig.Advance(0.6F);
    rig.Draw(hit);
    EXPECT_EQ(hit.drawn, (Parts{part("wail"), part("cap")}));
    EXPECT_EQ(hit.expected, (Parts{part("calm"), part("dizzy")}));
}

} // namespace
} // namespace hk
