// What the engine itself costs in a frame, without drawing.
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/prelude.h"

#include <chrono>

namespace {

using namespace hk;

constexpr int kNodes = 1000;
constexpr int kNodesPerTrigger = 10;
constexpr int kPooledNodes = 10'000;
constexpr float kFieldWidth = 60;

class Drifter : public Component {
public:
    void OnFrame() override
    {
        Node& node = GetNode();
        node.Translate({node.Position().x < 0 ? kFieldWidth : -speed * Time::Delta(), 0, 0});
    }

    float speed = Rng().Float(5, 20);
};

class Listener : public Component {
public:
    void OnContact(Collider& /*other*/) override {}
};

void Populate(int count, bool active)
{
    for (int index = 0; index < count; ++index) {
        Node& node = Node::Create("Drifter");
        node.SetPosition({Rng().Float(0, kFieldWidth), Rng().Float(-5, 22), 0});
        node.Add<Drifter>();
        if (index % kNodesPerTrigger == 0) {
            node.Add<CircleCollider>();
            node.Add<Listener>();
        }
        node.SetActive(active);
    }
}

/// The median of several stretches, so that a busy machine spoils it less.
double MillisecondsPerFrame(Engine& engine)
{
    constexpr int kFrames = 600;
    std::array<double, 15> stretches{};
    for (double& stretch : stretches) {
        const auto start = std::chrono::steady_clock::now();
        for (int frame = 0; frame < kFrames; ++frame) {
            engine.RunFrame(1.0F / 60);
        }
        stretch = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / kFrames;
    }
    std::sort(stretches.begin(), stretches.end());
    return stretches[stretches.size() / 2];
}

} // namespace

int main()
{
    Engine engine({});
    Populate(kNodes, true);
    fmt::print("{} moving nodes, {} of them triggers: {:.3f} ms a frame\n", kNodes, kNodes / kNodesPerTrigger,
               MillisecondsPerFrame(engine));
    Populate(kPooledNodes, false);
    fmt::print("the same beside {} inactive nodes: {:.3f} ms a frame\n", kPooledNodes, MillisecondsPerFrame(engine));
}
