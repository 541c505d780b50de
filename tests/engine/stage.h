#pragma once

#include "engine/engine.h"
#include "engine/prelude.h"
#include "engine/scene/scenes.h"

#include <gtest/gtest.h>

#include <fstream>

namespace hk {

using Lines = std::vector<std::string>;

/// Writes each of its hooks into one shared diary, and does whatever a test asks of it there.
class Probe : public Component {
public:
    static inline Lines diary;

    std::map<std::string, std::function<void()>> on;
    Ref<Node> other;
    int number = 0;
    std::string text;
    bool first = false;

    void Note(const std::string& what);
    void Add(int amount) { number += amount; }
    void Ping() { Note("ping"); }
    void Switched(bool isOn) { Note(isOn ? "on" : "off"); }

    void Describe(Fields& fields) override;
    bool CreatesFirst() const override { return first; }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnContact(Collider& /*other*/) override { Note("contact"); }
    void OnContactEnd(Collider& /*other*/) override { Note("end"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

/// An engine with no assets but those that a test gives it.
class Stage : public testing::Test {
protected:
    static constexpr float kFrame = 1.0F / 60;

    void SetUp() override { Boot({}); }
    void TearDown() override;

    /// Starts afresh with these files, by name and content.
    void Boot(const std::map<std::string, std::string>& files, Vec2 screenSize = {1920, 1080});
    /// Starts afresh in a scene of these nodes.
    void BootScene(const std::string& nodes, Vec2 screenSize = {1920, 1080});
    void Frames(int count = 1);
    /// The diary since it was last read.
    static Lines Diary() { return std::exchange(Probe::diary, {}); }
    static Probe& NewProbe(std::string name, Node* parent = nullptr)
    {
        return Node::Create(std::move(name), parent).Add<Probe>();
    }

    std::optional<Engine> engine;
    int expectedFaults = log::FaultCount();

private:
    std::filesystem::path folder =
        std::filesystem::path(testing::TempDir()) / fmt::format("hollowkite-stage-{}", getpid());
};

} // namespace hk
