#include "engine/engine.h"
#include "engine/prelude.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "game/screens/behaviours/button_beats.h"
#include "game/screens/behaviours/shake_animation.h"

#include <gtest/gtest.h>

namespace hk {
namespace {

constexpr float kFrame = 1.0F / 60;

/// A number that a component's scene may set, by its name.
float& FieldOf(Component& component, std::string_view name)
{
    class Finder final : public Fields {
    public:
        explicit Finder(std::string_view name) : wanted(name) {}
        void OnField(std::string_view name, const Slot& slot) override
        {
            if (name == wanted) {
                found = static_cast<float*>(slot.address);
            }
        }
        std::string_view wanted;
        float* found = nullptr;
    };
    Finder finder(name);
    component.Describe(finder);
    if (finder.found == nullptr) {
        throw std::logic_error(fmt::format("no field {}", name));
    }
    return *finder.found;
}

// Both kinds take the scene's replacements for their timing: the first punch waits for the delay given and then for
// the kind's own rest, and lasts the duration given, after which the node is as it was.
TEST(RepeatedPunch, TakesTheScenesTimingForEachKind)
{
    Engine engine{{.assetFolders = {HOLLOWKITE_ASSETS}}};
    struct Case {
        const char* kind;
        std::function<Component&(Node&)> add;
        std::vector<std::pair<const char*, float>> set;
        float starts;
        float ends;
    };
    const std::vector<Case> cases{
        // A beat rests a second before it begins.
        {"a beating button",
         [](Node& node) -> Component& { return node.Add<ButtonBeats>(); },
         {{"delayOverride", 0.5F}, {"durationOverride", 0.25F}, {"punchScaleOverride", 0.1F}},
         1.5F,
         1.75F},
        {"a shake",
         [](Node& node) -> Component& { return node.Add<ShakeAnimation>(); },
         {{"delayOverride", 0.5F}, {"durationOverride", 0.25F}, {"starAnimationOverride", 0.25F}},
         0.75F,
         1.0F},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.kind);
        Node& node = Node::Create("punched");
        node.layer = "UI";
        node.SetSize({1, 1});
        node.SetPosition({CameraView::Interface().Visible().Center(), 0});
        node.Add<Image>();
        node.SetActive(false);
        Component& punch = one.add(node);
        for (const auto& [name, value] : one.set) {
            FieldOf(punch, name) = value;
        }
        node.SetActive(true);
        const Ref held = &node;
        const auto still = [&] {
            return glm::length(held->LocalScale() - Vec3(1)) < 1e-4F && glm::length(held->LocalAngles()) < 1e-3F;
        };
        bool movedEarly = false;
        bool moved = false;
        float time = 0;
        for (; time < one.ends + 0.05F; time += kFrame) {
            engine.RunFrame(kFrame);
            if (!still()) {
                (time < one.starts - 0.02F ? movedEarly : moved) = true;
            }
        }
        EXPECT_FALSE(movedEarly) << "it began before its wait was over";
        EXPECT_TRUE(moved) << "it never began";
        EXPECT_TRUE(still()) << "it went on past its duration";
        held->Destroy();
        engine.RunFrame(kFrame);
    }
}

} // namespace
} // namespace hk
