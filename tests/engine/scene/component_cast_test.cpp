#include "engine/stage.h"

#include <thread>
#include <utility>

namespace hk {
namespace {

using ComponentKinds = Stage;

class Shape : public Component {};
class Round : public Shape {};
/// A kind that is no component; first among the bases, so that a component's own part starts further in.
class Weighed {
public:
    virtual ~Weighed() = default;
    float weight = 0;
};
class Ball final : public Weighed, public Round {};
class Tune final : public Component {};
/// More concrete types than the answers first have room for.
template <int N>
class Variant final : public Round {};

/// What a dynamic cast says of each component, for each kind asked about.
template <class... Kinds>
std::vector<std::vector<bool>> DynamicAnswers(const std::vector<Component*>& components)
{
    std::vector<std::vector<bool>> answers;
    for (Component* component : components) {
        answers.push_back({(dynamic_cast<Kinds*>(component) != nullptr)...});
    }
    return answers;
}

template <class... Kinds>
std::vector<std::vector<bool>> CachedAnswers(const std::vector<Component*>& components)
{
    std::vector<std::vector<bool>> answers;
    for (Component* component : components) {
        // The cast must also land on the same object as a dynamic cast does.
        const auto same = [component]<class Kind>(Kind* cast) {
            return cast == dynamic_cast<Kind*>(component) && cast != nullptr;
        };
        answers.push_back({same(ComponentCast<Kinds>(component))...});
    }
    return answers;
}

template <int... N>
void AddVariants(Node& node, std::vector<Component*>& components, std::integer_sequence<int, N...>)
{
    (components.push_back(&node.Add<Variant<N>>()), ...);
}

TEST_F(ComponentKinds, CastsAgreeWithDynamicCastsEveryTimeOnEveryThread)
{
    Node& node = Node::Create("things");
    std::vector<Component*> components{&node.Add<Ball>(), &node.Add<Tune>()};
    AddVariants(node, components, std::make_integer_sequence<int, 40>());
    components.push_back(&node.Add<Ball>());
    components.push_back(nullptr);

    const auto expected = DynamicAnswers<Shape, Round, Ball, Tune, Weighed>(components);
    // Asked first, then answered from what was kept.
    EXPECT_EQ((CachedAnswers<Shape, Round, Ball, Tune, Weighed>(components)), expected);
    EXPECT_EQ((CachedAnswers<Shape, Round, Ball, Tune, Weighed>(components)), expected);
    std::vector<std::vector<bool>> elsewhere;
    std::thread([&] { elsewhere = CachedAnswers<Shape, Round, Ball, Tune, Weighed>(components); }).join();
    EXPECT_EQ(elsewhere, expected);
}

TEST_F(ComponentKinds, NodesFindTheirComponentsByKind)
{
    Node& parent = Node::Create("parent");
    Node& child = Node::Create("child", &parent);
    Tune& tune = parent.Add<Tune>();
    Ball& ball = child.Add<Ball>();
    Variant<1>& variant = child.Add<Variant<1>>();

    EXPECT_EQ(child.TryGet<Round>(), &ball);
    EXPECT_EQ(child.TryGet<Variant<1>>(), &variant);
    EXPECT_EQ(child.TryGet<Tune>(), nullptr);
    EXPECT_EQ(child.FindInParents<Tune>(), &tune);
    EXPECT_EQ(parent.AllInChildren<Shape>(), (std::vector<Shape*>{&ball, &variant}));
    EXPECT_EQ(Node::AllOfType<Round>(), (std::vector<Round*>{&ball, &variant}));
}

} // namespace
} // namespace hk
