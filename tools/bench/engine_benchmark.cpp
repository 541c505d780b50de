// What the engine itself costs in a frame, without drawing.
//
//     engine-benchmark [TIMES]
//
// TIMES (1 by default) multiplies the moving nodes, the triggers and the inactive nodes, and the width of the field
// that they cross, so that each trigger meets as many others as before and a frame's cost shows how the engine grows
// with the nodes. In a field of the same size the contacts themselves would grow with the square of the nodes.
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/prelude.h"

#include <charconv>
#include <chrono>

namespace {

using namespace hk;

constexpr int kNodes = 1000;
constexpr int kNodesPerTrigger = 10;
constexpr int kPooledNodes = 10'000;
constexpr float kFieldWidth = 60;
constexpr int kMostTimes = 100;

class Drifter : public Component {
public:
    void OnFrame() override
    {
        Node& node = GetNode();
        node.Translate({node.Position().x < 0 ? fieldWidth : -speed * Time::Delta(), 0, 0});
    }

    float speed = Rng().Float(5, 20);
    float fieldWidth = kFieldWidth;
};

class Listener : public Component {
public:
    void OnContact(Collider& /*other*/) override {}
};

void Populate(int count, float fieldWidth, bool active)
{
    for (int index = 0; index < count; ++index) {
        Node& node = Node::Create("Drifter");
        node.SetPosition({Rng().Float(0, fieldWidth), Rng().Float(-5, 22), 0});
        node.Add<Drifter>().fieldWidth = fieldWidth;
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

std::optional<int> ParseTimes(std::string_view text)
{
    int times = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), times);
    return error == std::errc{} && end == text.data() + text.size() && times >= 1 && times <= kMostTimes
               ? std::optional(times)
               : std::nullopt;
}

} // namespace

int main(int argc, char** argv)
{
    const std::optional<int> times = argc == 1 ? 1 : argc == 2 ? ParseTimes(argv[1]) : std::nullopt;
    if (!times) {
        fmt::print(stderr, "usage: engine-benchmark [TIMES], TIMES a whole number from 1 to {}\n", kMostTimes);
        return 2;
    }
    Engine engine({});
    const float fieldWidth = kFieldWidth * static_cast<float>(*times);
    Populate(kNodes * *times, fieldWidth, true);
    fmt::print("{} moving nodes, {} of them triggers: {:.3f} ms a frame\n", kNodes * *times,
               kNodes * *times / kNodesPerTrigger, MillisecondsPerFrame(engine));
    Populate(kPooledNodes * *times, fieldWidth, false);
    fmt::print("the same beside {} inactive nodes: {:.3f} ms a frame\n", kPooledNodes * *times,
               MillisecondsPerFrame(engine));
}
