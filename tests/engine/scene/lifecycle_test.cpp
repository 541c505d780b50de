/*
 * Runs an engine frame by frame and compares the order in which hooks, routines, delayed calls and
 * tweens fire with an expected list. Probes write to a shared diary and then run the reaction, if
 * any, that the test has put in their on map, which lets a test act from inside a hook. Reading
 * the diary empties it, so each comparison covers what happened since the last reading.
 */
#include "engine/content/action.h"
#include "engine/content/template.h"
#include "engine/stage.h"
#include "engine/tween/tween.h"

namespace hk {
namespace {

using Lifecycle = Stage;

class Ticker : public Probe {
public:
    void OnPhysicsStep() override { Note("physics"); }
    void OnFrame() override { Note("frame"); }
    void OnAfterFrame() override { Note("after"); }
};

// The parameters are values because a coroutine keeps its own copies across waits; a reference
// could outlive what the caller passed.
Routine NoteLater(Ref<Probe> probe, Wait wait, std::string what)
{
    co_await std::move(wait);
    probe->Note(what);
}

TEST_F(Lifecycle, AFrameRunsItsStagesInOrder)
{
    auto& ticker = Node::Create("a").Add<Ticker>();
    // Set up in another order than the one expected below, so that only the frame's stages can
    // account for the result.
    ticker.StartRoutine(NoteLater(ticker, EndOfFrame(), "drawn"));
    ticker.StartRoutine(NoteLater(ticker, NextFrame(), "routine"));
    ticker.CallLater("Call", 0, [&] { ticker.Note("call"); });
    tween::MoveX(ticker.GetNode(), 1, 0).OnComplete(&ticker, [&] { ticker.Note("tween"); });
    // Destruction asked for here waits for the end of the frame: the later stages still run, and
    // disable and destroy come last.
    ticker.on["frame"] = [&] { ticker.GetNode().Destroy(); };
    engine->RunFrame(0.025F);
    EXPECT_EQ(Diary(), (Lines{"a create", "a enable", "a start", "a physics", "a frame", "a routine", "a call",
                              "a tween", "a after", "a drawn", "a disable", "a destroy"}));
}

TEST_F(Lifecycle, CreationWaitsForTheFirstActivation)
{
    Node& parent = Node::Create("parent");
    parent.SetActive(false);
    NewProbe("a", &parent);
    NewProbe("off", &parent).SetEnabled(false);
    Frames();
    EXPECT_EQ(Diary(), Lines{});
    EXPECT_EQ(Node::Find("a"), nullptr);

    parent.SetActive(true);
    // A disabled component is still created with its node, but not enabled.
    EXPECT_EQ(Diary(), (Lines{"a create", "a enable", "off create"}));
    Frames();
    parent.SetActive(false);
    parent.SetActive(true);
    Frames();
    // Start waits for a frame and comes only once; switching the parent off and on repeats just
    // disable and enable.
    EXPECT_EQ(Diary(), (Lines{"a start", "a disable", "a enable"}));
}

TEST_F(Lifecycle, ANodeDestroyedAtCreationNeverStartsAndItsRefsDie)
{
    Node& node = Node::Create("a");
    // Inactive at first, so that the reaction is in place before create runs.
    node.SetActive(false);
    const Ref<Probe> probe = node.Add<Probe>();
    const Ref<Node> child = Node::Create("child", &node);
    probe->on["create"] = [&] { node.Destroy(); };
    node.SetActive(true);
    // The destruction is still pending, so the reference holds until the frame has run.
    EXPECT_TRUE(probe);
    Frames();
    EXPECT_EQ(Diary(), (Lines{"a create", "a enable", "a disable", "a destroy"}));

    // New objects may take over the freed places, and the old references must not come to life
    // with them.
    NewProbe("heir to the slots", &Node::Create("another"));
    EXPECT_FALSE(probe);
    EXPECT_FALSE(child);
    EXPECT_THROW(probe->Ping(), std::logic_error);
}

TEST_F(Lifecycle, AnExceptionEndsOnlyItsOwnCall)
{
    // Following an empty Ref throws, once in each of the two frames, hence two expected faults; b
    // must still count both frames.
    Node::Create("a").Add<Ticker>().on["frame"] = [] { Ref<Node>()->Destroy(); };
    Probe& second = Node::Create("b").Add<Ticker>();
    second.on["frame"] = [&] { ++second.number; };
    Frames(2);
    EXPECT_EQ(second.number, 2);
    expectedFaults += 2;
}

TEST_F(Lifecycle, ABrokenAssetEndsTheFrameWhicheverCallMeetsItAndIsNoFault)
{
    const auto load = [] { Template::Find("bad").Instantiate(); };
    const std::vector<std::pair<std::string, std::function<void(Ticker&)>>> calls{
        {"a hook", [&](Ticker& ticker) { ticker.on["frame"] = load; }},
        {"a routine",
         [&](Ticker& ticker) {
             ticker.on["later"] = load;
             ticker.StartRoutine(NoteLater(ticker, Seconds(0.1F), "later"));
         }},
        {"a delayed call", [&](Ticker& ticker) { ticker.CallLater("load", 0.1F, load); }},
        {"a tween", [&](Ticker& ticker) { tween::MoveX(ticker.GetNode(), 1, 0.1F).OnComplete(&ticker, load); }},
        {"an action",
         [&](Ticker& ticker) {
             // CallAction reaches Ping by name and its note sets off the load, so the error has to
             // pass out through the reaction, the action and the hook.
             ticker.on["frame"] = [target = &ticker] { CallAction(*target, "Ping"); };
             ticker.on["ping"] = load;
         }},
    };
    for (const auto& [call, arrange] : calls) {
        Boot({{"templates/bad.yaml", "name: Bad\ncomponents: {Nonsense: {}}\n"}});
        Ticker& ticker = Node::Create("a").Add<Ticker>();
        arrange(ticker);
        try {
            Frames(10);
            ADD_FAILURE() << call;
        } catch (const ContentError& error) {
            EXPECT_TRUE(std::string_view(error.what()).starts_with("templates/bad.yaml:2: ")) << error.what();
        }
        // The rest of that frame would only stumble over what the call left undone.
        EXPECT_NE(Diary().back(), "a after") << call;
        // Boot drops the old engine without clearing reactions, as TearDown would.
        ticker.on.clear();
    }
}

TEST_F(Lifecycle, EventsFireOverASnapshotAndSkipTheDead)
{
    Event<> event;
    Probe& a = NewProbe("a");
    Probe& b = NewProbe("b");
    Probe& dead = NewProbe("dead");
    // In the first firing a unsubscribes b, which is still called from the snapshot; in the second
    // b is gone. The dead probe is skipped both times, which leaves one line.
    event.Subscribe(&a, [&] { event.Unsubscribe(&b); });
    event.Subscribe(&dead, &Probe::Ping);
    event.Subscribe(&b, &Probe::Ping);
    dead.GetNode().Destroy();
    Frames();
    Diary();
    event.Fire();
    event.Fire();
    EXPECT_EQ(Diary(), Lines{"b ping"});
}

TEST_F(Lifecycle, ADestroyedChildLeavesItsSiblingsInTheirOrder)
{
    const int before = Node::Count();
    // The first, middle and last of five: without child 2, for one, 0, 1, 3 and 4 must remain in
    // that order.
    for (const int doomed : {0, 2, 4}) {
        Node& parent = Node::Create("parent");
        std::vector<Node*> kept;
        for (int index = 0; index < 5; ++index) {
            Node& child = Node::Create(std::to_string(index), &parent);
            if (index != doomed) {
                kept.push_back(&child);
            }
        }
        parent.Children()[doomed]->Destroy();
        Frames();
        EXPECT_EQ(std::vector(parent.Children().begin(), parent.Children().end()), kept) << doomed;
        parent.Destroy();
        Frames();
    }
    EXPECT_EQ(Node::Count(), before);
}

TEST_F(Lifecycle, ScenesLoadWholeAndSpareMarkedNodes)
{
    Boot({{"scenes/One.yaml",
           "nodes: [{name: late, components: {Probe: }}, {name: boss, components: {Probe: {first: true}}}]"},
          {"scenes/Two.yaml", "nodes: [{name: two}]"}});
    Scenes::Load("One");
    Frames();
    // boss is listed second but goes ahead because its first field is set; both starts wait until
    // both nodes are enabled.
    EXPECT_EQ(Diary(), (Lines{"boss create", "boss enable", "late create", "late enable", "boss start", "late start"}));

    Node::Find("boss")->KeepAcrossScenes();
    const std::shared_ptr<SceneLoad> load = Scenes::Load("Two", LoadMode::Additive);
    load->allowActivation = false;
    Frames(3);
    EXPECT_EQ(Node::Find("two"), nullptr);
    load->allowActivation = true;
    Frames();
    EXPECT_TRUE(Node::Find("two") && Node::Find("late"));

    Scenes::Load("Two");
    Frames();
    EXPECT_EQ(Diary(), (Lines{"late disable", "late destroy"}));
    // These are boss, which was kept, and the new two; the earlier two went without a line, having
    // no probe.
    EXPECT_EQ(Node::Count(), 2);
}

TEST_F(Lifecycle, ReparentingKeepsTheWorldPoseAndAnglesComposeIn3D)
{
    Node& parent = Node::Create("parent");
    parent.SetPosition({3, 4, 0});
    parent.SetLocalAngles({0, 0, 90});
    parent.SetLocalScale(2);
    Node& child = Node::Create("child");
    child.SetPosition({5, 4, 1});
    child.SetParent(&parent);
    EXPECT_LT(glm::distance(child.Position(), {5, 4, 1}), 1e-5);
    // The world offset (2, 0, 1) turned back by 90 degrees is (0, -2, 1), and halved for the
    // parent's scale (0, -1, 0.5). The angle becomes 0 - 90, given as 270.
    EXPECT_LT(glm::distance(child.LocalPosition(), {0, -1, 0.5}), 1e-5);
    EXPECT_NEAR(child.LocalAngles().z, 270, 1e-3);
    EXPECT_EQ(child.WorldScale(), Vec3(1));

    parent.SetLocalAngles({90, 0, 0});
    EXPECT_LT(glm::distance(parent.Forward(), {0, -1, 0}), 1e-5);
    parent.LookAt({13, 4, 0});
    EXPECT_LT(glm::distance(parent.Forward(), {1, 0, 0}), 1e-5);
}

} // namespace
} // namespace hk
