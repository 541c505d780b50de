#include "engine/animation/rig.h"
#include "engine/stage.h"

namespace hk {
namespace {

class Rigs : public Stage {
protected:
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
    rig->Play("Idle", true).timeScale = 2;
    After(0.6F);
    rig->Queue("Lower", false);
    rig->Queue("Idle", true, 2);
    EXPECT_EQ(After(0.35F), "Idle");
    EXPECT_EQ(After(0.1F), "Lower");
    EXPECT_EQ(After(1.9F), "Lower");
    EXPECT_LT(glm::distance(rig->GetNode().Child(0).Position(), {0, -1, 0}), 1e-4) << "holds its last pose";
    EXPECT_EQ(After(0.1F), "Idle");
}

TEST_F(Rigs, TriggersShowNodesFollowOnAndCallActionsOnceAPass)
{
    rig->SetTrigger("Drop");
    After(0.1F);
    EXPECT_EQ(Node::Find("Torch"), nullptr);
    EXPECT_EQ(After(0.5F), "Idle");
    EXPECT_NE(Node::Find("Torch"), nullptr);
    for (int step = 0; step < 8; ++step) {
        After(0.25F);
    }
    EXPECT_EQ(Diary(), Lines(3, "a ping"));
}

} // namespace
} // namespace hk
