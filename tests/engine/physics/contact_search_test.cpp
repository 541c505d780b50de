// The contact search against the plainest search there is: every pair of colliders, tested in turn, in a scene that
// moves, turns, scales, switches, re-parents, makes and destroys its colliders, and gives and takes their listeners,
// at random.
#include "engine/physics/physics_world.h"
#include "engine/stage.h"

namespace hk {
namespace {

/// Writes the contacts of its node's colliders into one log, naming the other collider.
class Recorder : public Component {
public:
    static inline Lines log;
    static inline std::map<const Collider*, std::string> names;

    void OnContact(Collider& other) override { log.push_back(GetNode().name + " meets " + names.at(&other)); }
    void OnContactEnd(Collider& other) override { log.push_back(GetNode().name + " leaves " + names.at(&other)); }
};

/// Runs a callback before each physics step.
class Stepper : public Component {
public:
    std::function<void()> step;

    void OnPhysicsStep() override { step(); }
};

struct Mix {
    std::string name;
    std::uint64_t seed = 0;
    Vec2 field;
    int things = 0;
    /// Halfway, every top node that moves swaps its x and y, so that the scene lies along the other axis and the nodes
    /// that stay still are found along it too.
    bool turns = false;
};

/// A scene that changes at random before each step, and what every pair tested in turn says that the step must tell.
class Scramble {
public:
    static constexpr int kSteps = 300;

    explicit Scramble(const Mix& mix) : mix(mix), random(mix.seed)
    {
        for (int index = 0; index < 4; ++index) {
            carriers.emplace_back(Node::Create(fmt::format("carrier{}", index)));
            carriers.back()->SetPosition(Vec3(Anywhere(), 0));
        }
        for (int index = 0; index < mix.things; ++index) {
            MakeThing();
        }
        Recorder::log.clear();
    }

    void Step()
    {
        if (steps > 0 && !failed) {
            EXPECT_EQ(Recorder::log, expected) << "in step " << steps;
            failed = Recorder::log != expected;
        }
        Recorder::log.clear();
        expected.clear();
        if (++steps == kSteps / 2 && mix.turns) {
            Turn();
        }
        Change();
        Expect();
    }

    int steps = 0;
    int begun = 0;
    bool failed = false;

private:
    struct Tracked {
        Ref<Collider> collider;
        std::string name;
        /// When it was last switched on.
        std::uint64_t order = 0;
        bool wasOn = false;
    };

    struct Pair {
        std::uint64_t older = 0;
        std::uint64_t newer = 0;
        Ref<Collider> a;
        Ref<Collider> b;

        bool operator<(const Pair& other) const { return std::tie(older, newer) < std::tie(other.older, other.newer); }
    };

    bool Chance(float odds) { return random.Float(0, 1) < odds; }
    Vec2 Anywhere() { return {random.Float(0, mix.field.x), random.Float(0, mix.field.y)}; }

    void MakeThing()
    {
        const std::string name = fmt::format("thing{}", ++made);
        const bool still = Chance(0.2F);
        Node* parent =
            !still && Chance(0.3F) ? carriers[random.Int(0, static_cast<int>(carriers.size()))].Get() : nullptr;
        Node& node = Node::Create(name, parent);
        // Those that stay still lie where the field before and after the turn cross, and are met from either axis.
        const float corner = std::min(mix.field.x, mix.field.y);
        node.SetPosition(Vec3(still ? Vec2(random.Float(0, corner), random.Float(0, corner)) : Anywhere(), 0));
        node.SetAngles({0, 0, random.Float(0, 360)});
        if (Chance(0.5F)) {
            node.Add<Recorder>();
        }
        (still ? stills : things).emplace_back(node);
        for (const std::string& label : {name, name + "'"}) {
            Collider& collider = Chance(0.5F) ? static_cast<Collider&>(node.Add<CircleCollider>())
                                              : static_cast<Collider&>(node.Add<BoxCollider>());
            collider.offset = {random.Float(-0.3F, 0.3F), random.Float(-0.3F, 0.3F)};
            Reshape(collider);
            Recorder::names[&collider] = label;
            tracked.push_back({collider, label, ++switchedOn, true});
            if (Chance(0.9F)) {
                break;
            }
        }
    }

    /// Now and then a giant, which spans much of the field along the sweep.
    void Reshape(Collider& collider)
    {
        const float most = Chance(0.02F) ? std::max(mix.field.x, mix.field.y) / 2 : 1.5F;
        if (auto* circle = dynamic_cast<CircleCollider*>(&collider)) {
            circle->radius = random.Float(0.2F, most);
        } else {
            static_cast<BoxCollider&>(collider).size = {random.Float(0.3F, 2 * most), random.Float(0.3F, 2 * most)};
        }
    }

    void Change()
    {
        for (const Ref<Node>& carrier : carriers) {
            carrier->Translate({random.Float(-0.2F, 0.2F), random.Float(-0.2F, 0.2F), 0});
            carrier->Rotate({0, 0, Chance(0.1F) ? random.Float(-20, 20) : 0});
        }
        for (const Ref<Node>& thing : things) {
            if (!thing) {
                continue;
            }
            if (Chance(0.02F)) {
                thing->SetPosition(Vec3(Anywhere(), 0));
            } else if (Chance(0.4F)) {
                thing->Translate({random.Float(-0.3F, 0.3F), random.Float(-0.3F, 0.3F), 0});
            }
            if (Chance(0.05F)) {
                thing->SetAngles({0, 0, random.Float(0, 360)});
            }
            if (Chance(0.03F)) {
                thing->SetLocalScale({random.Float(0.5F, 2) * (Chance(0.3F) ? -1.0F : 1.0F), random.Float(0.5F, 2), 1});
            }
            if (Chance(0.02F)) {
                // Its colliders stay, and begin or stop being heard.
                if (auto* recorder = thing->TryGet<Recorder>()) {
                    recorder->Remove();
                } else {
                    thing->Add<Recorder>();
                }
            }
            if (Chance(0.02F)) {
                thing->SetParent(Chance(0.5F) ? carriers[random.Int(0, static_cast<int>(carriers.size()))].Get()
                                              : nullptr);
            }
        }
        for (Tracked& each : tracked) {
            if (!each.collider) {
                continue;
            }
            Collider& collider = *each.collider;
            if (!collider.IsEnabled() && Chance(0.2F)) {
                collider.SetEnabled(true);
                if (!each.wasOn) {
                    each.order = ++switchedOn;
                }
            } else if (collider.IsEnabled() && Chance(0.03F)) {
                collider.SetEnabled(false);
            } else if (collider.IsEnabled() && Chance(0.02F)) {
                // Off and on within one step changes nothing.
                collider.SetEnabled(false);
                collider.SetEnabled(true);
            }
            if (Chance(0.03F)) {
                Reshape(collider);
            }
        }
        if (Chance(0.3F)) {
            MakeThing();
        }
        if (Chance(0.3F) && !things.empty()) {
            if (const Ref<Node>& doomed = things[random.Int(0, static_cast<int>(things.size()))]) {
                doomed->Destroy();
            }
        }
    }

    void Turn()
    {
        for (const Ref<Node>& node : things) {
            if (node && node->Parent() == nullptr) {
                node->SetPosition({node->Position().y, node->Position().x, 0});
            }
        }
        for (const Ref<Node>& node : carriers) {
            node->SetPosition({node->Position().y, node->Position().x, 0});
        }
    }

    /// Every pair tested in turn: which contacts the coming step ends and begins, in their order.
    void Expect()
    {
        std::vector<const Tracked*> on;
        for (Tracked& each : tracked) {
            each.wasOn = each.collider && each.collider->IsLive();
            if (each.wasOn) {
                on.push_back(&each);
            }
        }
        std::vector<Pair> now;
        for (std::size_t first = 0; first < on.size(); ++first) {
            for (std::size_t second = first + 1; second < on.size(); ++second) {
                const Tracked& a = *on[first];
                const Tracked& b = *on[second];
                if (&a.collider->GetNode() != &b.collider->GetNode() && (Listens(a) || Listens(b)) &&
                    Overlap(a.collider->WorldShape(), b.collider->WorldShape())) {
                    const auto [older, newer] = a.order < b.order ? std::pair(&a, &b) : std::pair(&b, &a);
                    now.push_back({older->order, newer->order, older->collider, newer->collider});
                }
            }
        }
        std::sort(now.begin(), now.end());
        std::vector<Pair> ended;
        std::vector<Pair> started;
        std::set_difference(contacts.begin(), contacts.end(), now.begin(), now.end(), std::back_inserter(ended));
        std::set_difference(now.begin(), now.end(), contacts.begin(), contacts.end(), std::back_inserter(started));
        for (const Pair& pair : ended) {
            Tell(pair, "leaves");
        }
        for (const Pair& pair : started) {
            Tell(pair, "meets");
        }
        begun += static_cast<int>(started.size());
        contacts = std::move(now);
    }

    static bool Listens(const Tracked& each) { return each.collider->GetNode().TryGet<Recorder>() != nullptr; }

    void Tell(const Pair& pair, const std::string& what)
    {
        // The contacts of a collider that was destroyed end unheard.
        if (pair.a && pair.b) {
            for (const auto& [own, other] : {std::pair(pair.a, pair.b), std::pair(pair.b, pair.a)}) {
                if (own->GetNode().TryGet<Recorder>() != nullptr) {
                    expected.push_back(own->GetNode().name + " " + what + " " + Recorder::names.at(other.Get()));
                }
            }
        }
    }

    Mix mix;
    Random random;
    std::vector<Ref<Node>> carriers;
    /// Those that move.
    std::vector<Ref<Node>> things;
    /// Those that never move, but for their colliders' switches and sizes.
    std::vector<Ref<Node>> stills;
    std::vector<Tracked> tracked;
    std::vector<Pair> contacts;
    Lines expected;
    std::uint64_t switchedOn = 0;
    int made = 0;
};

class ContactSearch : public Stage {};

TEST_F(ContactSearch, FindsWhatEveryPairTestedInTurnFinds)
{
    const std::vector<Mix> mixes{
        {"a wide field", 1, {40, 8}, 80},
        {"a tall field", 2, {8, 40}, 80},
        {"a crowd", 3, {10, 10}, 60},
        {"a field that turns", 4, {60, 6}, 90, true},
    };
    for (const Mix& mix : mixes) {
        SCOPED_TRACE(mix.name);
        Boot({});
        Scramble scramble(mix);
        Node::Create("stepper").Add<Stepper>().step = [&] { scramble.Step(); };
        while (scramble.steps <= Scramble::kSteps && !scramble.failed) {
            Frames();
        }
        EXPECT_GT(scramble.begun, 300);
    }
}

TEST_F(ContactSearch, CollidersThatOnlyTouchMeet)
{
    struct Touch {
        std::string name;
        Vec2 place;
        bool circle = false;
    };
    // The second collider moves up to the first, a box of 1 at the origin, until their edges or corners just touch,
    // along either axis of the sweep.
    const std::vector<Touch> touches{
        {"box beside box", {1, 0}},          {"box above box", {0, 1}},           {"box corner to corner", {-1, -1}},
        {"circle beside box", {1, 0}, true}, {"circle below box", {0, -1}, true},
    };
    for (const Touch& touch : touches) {
        SCOPED_TRACE(touch.name);
        Boot({});
        Node& first = Node::Create("first");
        first.Add<BoxCollider>();
        first.Add<Recorder>();
        Node& second = Node::Create("second");
        second.SetPosition(Vec3(touch.place * 3.0F, 0));
        Collider& collider = touch.circle ? static_cast<Collider&>(second.Add<CircleCollider>())
                                          : static_cast<Collider&>(second.Add<BoxCollider>());
        Recorder::names = {{&collider, "second"}};
        Recorder::log.clear();
        Frames(2);
        second.SetPosition(Vec3(touch.place, 0));
        Frames(2);
        EXPECT_EQ(Recorder::log, Lines{"first meets second"});
    }
}

} // namespace
} // namespace hk
