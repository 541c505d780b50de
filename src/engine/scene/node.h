#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <glm/mat3x3.hpp>

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace hk {

namespace detail {
[[noreturn]] void ThrowMissingComponent(const Node& node, const std::type_info& type);
}

/// Where a widget's node sits in its parent's rectangle. A node's local position counts from its anchor.
struct Frame {
    /// On a stretched axis this is added to the parent's size.
    Vec2 size{};
    /// Fractions, from the bottom left: of the parent's rectangle, and of the node's own.
    Vec2 anchor{0.5F};
    Vec2 pivot{0.5F};
    bool stretchX = false;
    bool stretchY = false;
};

/// One object of a scene: a transform, components, and children in order.
///
/// Angles are degrees; a positive z turns counter-clockwise. The three compose as in 3D: about z, then x, then y.
class Node final : public Object {
    friend class Body;
    friend class Component;
    friend class SceneGraph;

    // What a frame reads and writes for every node that moves, together at the front and in a few cache lines: with
    // thousands of nodes, few of them are in the cache, and each line of a node that a frame reaches costs a trip to
    // memory. The world basis comes last here, for the nodes that collide or are drawn; the fields further down are
    // read where a node turns, scales or is laid out.
    mutable bool poseIsStale = true;
    mutable bool basisIsStale = true;
    /// The world basis is the identity.
    mutable bool isUpright = true;
    bool active = false;
    /// Roots hang from a hidden node of the scene graph.
    Node* parent = nullptr;
    Vec3 localPosition{};
    Vec2 anchorPoint{};
    mutable Vec3 worldPosition{};
    std::vector<Node*> children;
    std::vector<std::unique_ptr<Component>> components;
    mutable glm::mat3 worldBasis{1};

public:
    /// A new, empty, active node at its parent's origin.
    static Node& Create(std::string name, Node* parent = nullptr);
    /// The first active node of that name, or null.
    static Node* Find(std::string_view name);
    /// The first component of that type on an active node, or null.
    template <class T>
    static T* FindOfType();
    /// The components of that type on all active nodes, in tree order.
    template <class T>
    static std::vector<T*> AllOfType();
    /// How many nodes there are, active or not.
    static int Count();

    std::string name;
    std::string tag;
    /// What physics queries filter by. On "UI", the interface camera draws the node.
    std::string layer = "Default";

    std::string Path() const override;

    bool IsActiveSelf() const { return activeSelf; }
    /// Active, under parents that all are.
    bool IsActive() const { return active; }
    void SetActive(bool value);

    /// Destroys the node and its children at the end of the frame.
    void Destroy();
    void DestroyAfter(float scaledSeconds);
    /// Lets a root node survive scene loads.
    void KeepAcrossScenes();

    /// Null for a root.
    Node* Parent() const;
    /// Keeps the world pose unless told otherwise. Null makes a root.
    void SetParent(Node* newParent, bool keepWorldPose = true);
    /// Changes as children come and go: copy it before a loop that adds or moves any.
    std::span<Node* const> Children() const { return children; }
    /// Throws when there is none.
    Node& Child(int index) const;
    /// The direct child of that name, active or not, or null.
    Node* FindChild(std::string_view childName) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    template <class T>
    T& Add();
    /// Throws when the node has none.
    template <class T>
    T& Get() const;
    template <class T>
    T* TryGet() const;
    /// On this node or, failing that, the nearest above it.
    template <class T>
    T* FindInParents() const;
    /// On this node and all below it, active or not, in tree order.
    template <class T>
    std::vector<T*> AllInChildren() const;
    template <class T>
    T* FindInChildren() const;
    std::span<const std::unique_ptr<Component>> Components() const { return components; }

    Vec3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vec3 value);
    /// Each in [0, 360).
    Vec3 LocalAngles() const;
    void SetLocalAngles(Vec3 value);
    Vec3 LocalScale() const { return localScale; }
    void SetLocalScale(Vec3 value);
    void SetLocalScale(float value) { SetLocalScale(Vec3(value)); }

    Vec3 Position() const { return World().worldPosition; }
    void SetPosition(Vec3 value);
    void SetX(float x);
    void SetY(float y);
    /// Each in [0, 360).
    Vec3 Angles() const;
    void SetAngles(Vec3 value);
    Vec3 WorldScale() const;

    /// Along the world's axes.
    void Translate(Vec3 delta);
    /// About the node's own axes.
    void Rotate(Vec3 angles);
    /// Turns `Forward` to the point.
    void LookAt(Vec3 point, Vec3 up = {0, 1, 0});
    Vec3 Right() const { return TransformDirection({1, 0, 0}); }
    Vec3 Up() const { return TransformDirection({0, 1, 0}); }
    Vec3 Forward() const { return TransformDirection({0, 0, 1}); }
    Vec3 TransformDirection(Vec3 local) const;
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    /// The world transform, flattened.
    Affine WorldMatrix() const;

    /// Where the node is seen: a body is drawn between two physics steps. Cameras and followers aim at this.
    Vec3 DrawnPosition() const;
    Affine DrawnMatrix() const;

    const Frame& GetFrame() const { return frame; }
    void SetFrame(const Frame& value);
    void SetSize(Vec2 size);
    /// The node's rectangle in its own space.
    const Rect& LocalRect() const { return rect; }

private:
    Node() = default;

    void Attach(std::unique_ptr<Component> component, Component::Hooks hooks);
    static void ForEachActiveComponent(const std::function<void(Component&)>& visit);
    /// Brings the world pose up to date.
    const Node& World() const
    {
        if (poseIsStale) {
            RefreshPose();
        }
        return *this;
    }
    void RefreshPose() const;
    void InvalidatePose(bool basisToo);
    void Relayout();
    glm::mat3 WorldRotation() const;
    void SetWorldRotation(const glm::mat3& rotation);

    Vec3 localAngles{};
    Vec3 localScale{1};
    glm::mat3 localRotation{1};
    Vec2 drawOffset{};
    Frame frame;
    Rect rect;

    bool activeSelf = true;
    bool persistent = false;
    bool doomed = false;
};

template <class T>
T* Node::FindOfType()
{
    const std::vector<T*> found = AllOfType<T>();
    return found.empty() ? nullptr : found.front();
}

template <class T>
std::vector<T*> Node::AllOfType()
{
    std::vector<T*> found;
    ForEachActiveComponent([&found](Component& component) {
        if (auto* match = ComponentCast<T>(&component)) {
            found.push_back(match);
        }
    });
    return found;
}

template <class T>
T& Node::Add()
{
    auto component = std::make_unique<T>();
    T& added = *component;
    Attach(std::move(component), Component::HooksOf<T>());
    return added;
}

template <class T>
T& Node::Get() const
{
    T* component = TryGet<T>();
    if (component == nullptr) {
        detail::ThrowMissingComponent(*this, typeid(T));
    }
    return *component;
}

template <class T>
T* Node::TryGet() const
{
    for (const auto& component : components) {
        if (auto* match = ComponentCast<T>(component.get())) {
            return match;
        }
    }
    return nullptr;
}

template <class T>
T* Node::FindInParents() const
{
    T* own = TryGet<T>();
    return own != nullptr || parent == nullptr ? own : parent->FindInParents<T>();
}

template <class T>
std::vector<T*> Node::AllInChildren() const
{
    std::vector<T*> found;
    const auto visit = [&found](const auto& self, const Node& node) -> void {
        for (const auto& component : node.components) {
            if (auto* match = ComponentCast<T>(component.get())) {
                found.push_back(match);
            }
        }
        for (const Node* child : node.children) {
            self(self, *child);
        }
    };
    visit(visit, *this);
    return found;
}

template <class T>
T* Node::FindInChildren() const
{
    T* found = TryGet<T>();
    for (auto child = children.begin(); found == nullptr && child != children.end(); ++child) {
        found = (*child)->FindInChildren<T>();
    }
    return found;
}

} // namespace hk
