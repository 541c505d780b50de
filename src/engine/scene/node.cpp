/*
 * Keeps the tree of nodes: looking them up, moving them between parents, and laying out their
 * rectangles from parent to child. Changes of activity, parent or components are stored in the
 * node first and then passed to the scene graph, which reads the new state. The scene's root is a
 * real parent inside the tree, but `Parent` and `Path` hide it.
 */
#include "engine/scene/node.h"

#include "engine/core/type_name.h"
#include "engine/systems.h"

#include <stdexcept>

namespace hk {
namespace {

/// The first active node under `top`, in tree order, that passes the test.
template <class Test>
Node* FindActive(const Node& top, const Test& test)
{
    // Depth first, without testing `top` itself. An inactive child is skipped with all that is
    // under it.
    for (Node* child : top.Children()) {
        if (!child->IsActive()) {
            continue;
        }
        if (Node* found = test(*child) ? child : FindActive(*child, test)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

void detail::ThrowMissingComponent(const Node& node, const std::type_info& type)
{
    throw std::logic_error(node.Path() + " has no " + TypeName(type));
}

Node& Node::Create(std::string name, Node* parent)
{
    SceneGraph& scene = Sys().scene;
    Node& node = scene.AddDormant(std::move(name), parent != nullptr ? *parent : scene.Root());
    scene.Refresh(node);
    return node;
}

Node* Node::Find(std::string_view name)
{
    return FindActive(Sys().scene.Root(), [name](const Node& node) { return node.name == name; });
}

void Node::ForEachActiveComponent(const std::function<void(Component&)>& visit)
{
    FindActive(Sys().scene.Root(), [&](const Node& node) {
        for (const auto& component : node.components) {
            visit(*component);
        }
        // Never a match, so the search goes on through the whole active tree.
        return false;
    });
}

int Node::Count()
{
    return Sys().scene.NodeCount();
}

std::string Node::Path() const
{
    return Parent() != nullptr ? parent->Path() + "/" + name : name;
}

void Node::SetActive(bool value)
{
    if (std::exchange(activeSelf, value) != value) {
        Sys().scene.Refresh(*this);
    }
}

void Node::Destroy()
{
    Sys().scene.Doom(*this);
}

void Node::DestroyAfter(float scaledSeconds)
{
    Sys().scene.DoomLater(*this, scaledSeconds);
}

void Node::KeepAcrossScenes()
{
    persistent = true;
}

Node* Node::Parent() const
{
    // A node directly under the root gets null, so a path starts at the topmost named node:
    // "Hud/Bar", without the root.
    return parent != nullptr && parent->parent != nullptr ? parent : nullptr;
}

void Node::SetParent(Node* newParent, bool keepWorldPose)
{
    Node* target = newParent != nullptr ? newParent : &Sys().scene.Root();
    if (target == parent) {
        return;
    }
    // The walk starts at the target itself, so a node is refused as its own parent too, and it
    // throws before anything has changed.
    for (const Node* above = target; above != nullptr; above = above->parent) {
        if (above == this) {
            throw std::logic_error(Path() + " cannot be put under itself");
        }
    }

    // Read while the old parent is still in place; after the move the world pose would follow from
    // the new one.
    const Vec3 position = Position();
    const glm::mat3 rotation = WorldRotation();
    const Vec3 scale = WorldScale();
    std::erase(parent->children, this);
    parent = target;
    parent->children.push_back(this);
    persistent = false;
    Relayout();

    if (keepWorldPose) {
        SetWorldRotation(rotation);
        SetPosition(position);
        const Vec3 parentScale = parent->WorldScale();
        for (int axis = 0; axis < 3; ++axis) {
            // A world scale of 3 under a parent of scale 2 becomes a local 1.5. On an axis where
            // the parent's scale is 0 no local scale could restore it, so the old one stays.
            localScale[axis] = parentScale[axis] != 0 ? scale[axis] / parentScale[axis] : localScale[axis];
        }
    }
    InvalidatePose(true);
    Sys().scene.Refresh(*this);
}

Node& Node::Child(int index) const
{
    if (index < 0 || index >= std::ssize(children)) {
        throw std::out_of_range(Path() + " has no child " + std::to_string(index));
    }
    return *children[index];
}

Node* Node::FindChild(std::string_view childName) const
{
    const auto found =
        std::find_if(children.begin(), children.end(), [=](const Node* child) { return child->name == childName; });
    return found != children.end() ? *found : nullptr;
}

int Node::SiblingIndex() const
{
    const std::vector<Node*>& siblings = parent->children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Node::SetSiblingIndex(int index)
{
    std::vector<Node*>& siblings = parent->children;
    std::erase(siblings, this);
    // The node has already been taken out, so the index counts places among the others: of three
    // siblings, an index of 9 is clamped to 2, the last place.
    siblings.insert(siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void Node::Attach(std::unique_ptr<Component> component, Component::Hooks hooks)
{
    component->node = this;
    component->hooks = hooks;
    Sys().scene.Sync(*components.emplace_back(std::move(component)));
}

void Node::SetFrame(const Frame& value)
{
    frame = value;
    Relayout();
}

void Node::SetSize(Vec2 size)
{
    frame.size = size;
    Relayout();
}

void Node::Relayout()
{
    const Rect& outer = parent->rect;
    // On a stretched axis the frame's size is added to the parent's: 10 in a parent 200 wide gives
    // 210, which a pivot of 0.5 spreads from -105 to 105.
    const Vec2 size = frame.size + outer.Size() * Vec2(frame.stretchX, frame.stretchY);
    rect = {-size * frame.pivot, size * (1.0F - frame.pivot)};
    anchorPoint =
        outer.At({frame.stretchX ? frame.pivot.x : frame.anchor.x, frame.stretchY ? frame.pivot.y : frame.anchor.y});
    InvalidatePose(false);
    // Children come last, since each reads the rectangle just set here.
    for (Node* child : children) {
        child->Relayout();
    }
}

} // namespace hk
