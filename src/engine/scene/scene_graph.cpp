#include "engine/scene/scene_graph.h"

#include "engine/systems.h"

#include <algorithm>
#include <iterator>

namespace hk {
namespace {

constexpr std::size_t kCacheLine = 64;

} // namespace

SceneGraph::SceneGraph() : root(new Node), shelf(new Node)
{
    root->active = true;
    shelf->activeSelf = false;
}

Node& SceneGraph::AddDormant(std::string name, Node& parent)
{
    auto* node = new Node;
    node->name = std::move(name);
    node->parent = &parent;
    parent.children.push_back(node);
    node->Relayout();
    ++nodeCount;
    return *node;
}

void SceneGraph::Refresh(std::span<Node* const> nodes)
{
    // All flags are settled before any hook runs, so that a hook finds the whole tree as it will be.
    std::vector<Component*> affected;
    for (Node* node : nodes) {
        UpdateActivity(*node, affected);
    }
    for (Component* component : affected) {
        if (component->CreatesFirst()) {
            Sync(*component);
        }
    }
    for (Component* component : affected) {
        Sync(*component);
    }
}

void SceneGraph::UpdateActivity(Node& node, std::vector<Component*>& affected)
{
    const bool active = node.activeSelf && node.parent->active;
    if (std::exchange(node.active, active) == active) {
        return;
    }
    for (const auto& component : node.components) {
        if (!active) {
            component->StopAllRoutines();
        }
        affected.push_back(component.get());
    }
    for (Node* child : node.children) {
        UpdateActivity(*child, affected);
    }
}

void SceneGraph::Sync(Component& component)
{
    if (component.node->active && !std::exchange(component.created, true)) {
        Guarded(&component, [&] { component.OnCreate(); });
    }
    const bool live = component.node->active && component.enabled;
    if (std::exchange(component.live, live) == live) {
        return;
    }
    if (!live) {
        LeavePasses(component);
        Guarded(&component, [&] { component.OnDisable(); });
        return;
    }
    if (component.started) {
        JoinPasses(component);
    } else {
        unstarted.emplace_back(component);
    }
    Guarded(&component, [&] { component.OnEnable(); });
}

void SceneGraph::StartPending()
{
    // An OnStart may activate more, which join the list while it is walked.
    for (std::size_t index = 0; index < unstarted.size(); ++index) { // NOLINT(modernize-loop-convert)
        Component* component = unstarted[index].Get();
        if (component != nullptr && component->live && !component->started && !component->node->doomed) {
            component->started = true;
            JoinPasses(*component);
            Guarded(component, [&] { component->OnStart(); });
        }
    }
    unstarted.clear();
}

void SceneGraph::RunPass(Component::Pass pass, void (Component::*hook)())
{
    StartPending();
    PassList& list = passes[pass];
    if (std::exchange(list.hasGaps, false)) {
        std::erase(list.members, nullptr);
        for (std::size_t index = 0; index < list.members.size(); ++index) {
            list.members[index]->passSlots[pass] = static_cast<int>(index);
        }
    }
    // The components lie all over the heap, and with thousands of them few are in the cache: each hook would begin
    // by waiting for its component and then for its node. So the memory of those a few places ahead is asked for
    // first, the components' before their nodes', and the waits overlap.
    constexpr std::size_t kComponentsAhead = 8;
    constexpr std::size_t kNodesAhead = 4;
    const auto ask = [](const void* memory) {
        __builtin_prefetch(memory);
        __builtin_prefetch(static_cast<const char*>(memory) + kCacheLine);
    };
    for (std::size_t index = 0, count = list.members.size(); index < count; ++index) {
        if (index + kComponentsAhead < count && list.members[index + kComponentsAhead] != nullptr) {
            ask(list.members[index + kComponentsAhead]);
        }
        if (index + kNodesAhead < count && list.members[index + kNodesAhead] != nullptr) {
            ask(list.members[index + kNodesAhead]->node);
        }
        if (Component* component = list.members[index]) {
            Guarded(component, [&] { (component->*hook)(); });
        }
    }
}

void SceneGraph::JoinPasses(Component& component)
{
    for (int pass = 0; pass < Component::kPassCount; ++pass) {
        if (component.hooks.passes[pass]) {
            component.passSlots[pass] = static_cast<int>(passes[pass].members.size());
            passes[pass].members.push_back(&component);
        }
    }
}

void SceneGraph::LeavePasses(Component& component)
{
    for (int pass = 0; pass < Component::kPassCount; ++pass) {
        if (const int slot = std::exchange(component.passSlots[pass], -1); slot >= 0) {
            passes[pass].members[slot] = nullptr;
            passes[pass].hasGaps = true;
        }
    }
}

void SceneGraph::Broadcast(const std::function<void(Component&)>& call)
{
    for (Component* component : root->AllInChildren<Component>()) {
        if (component->node->active) {
            Guarded(component, [&] { call(*component); });
        }
    }
}

void SceneGraph::Doom(Node& node)
{
    if (!std::exchange(node.doomed, true)) {
        doomedNodes.emplace_back(node);
    }
}

void SceneGraph::DoomLater(Node& node, float scaledSeconds)
{
    timedDooms.push_back({node, Sys().clock.now + scaledSeconds});
}

void SceneGraph::Doom(Component& component)
{
    if (!std::exchange(component.doomed, true)) {
        doomedComponents.emplace_back(component);
    }
}

void SceneGraph::DestroyDoomed()
{
    for (const TimedDoom& doom : timedDooms) {
        if (doom.node && doom.time <= Sys().clock.now) {
            Doom(*doom.node);
        }
    }
    while (!doomedNodes.empty() || !doomedComponents.empty()) {
        for (const Ref<Component>& doomed : std::exchange(doomedComponents, {})) {
            if (Component* component = doomed.Get()) {
                Retire(*component);
                component->StopAllRoutines();
                LeavePasses(*component);
                std::erase_if(component->node->components, [=](const auto& own) { return own.get() == component; });
            }
        }
        for (const Ref<Node>& doomed : std::exchange(doomedNodes, {})) {
            if (doomed) {
                DestroyNow(*doomed);
            }
        }
    }
    std::erase_if(timedDooms, [](const TimedDoom& doom) { return !doom.node; });
}

void SceneGraph::DestroyNow(Node& node)
{
    node.SetActive(false);
    for (Component* component : node.AllInChildren<Component>()) {
        Retire(*component);
    }
    // Sought from the back: a scene is torn down newest first, so from the front its teardown would take time that
    // grows with the square of its roots.
    std::vector<Node*>& siblings = node.parent->children;
    if (const auto found = std::find(siblings.rbegin(), siblings.rend(), &node); found != siblings.rend()) {
        siblings.erase(std::prev(found.base()));
    }
    Free(node);
}

void SceneGraph::Retire(Component& component)
{
    component.SetEnabled(false);
    if (component.created) {
        Guarded(&component, [&] { component.OnDestroy(); });
    }
}

void SceneGraph::Free(Node& node)
{
    for (Node* child : node.children) {
        Free(*child);
    }
    // A last hook may have woken a component again; it must not stay on any list.
    for (const auto& component : node.components) {
        component->StopAllRoutines();
        LeavePasses(*component);
    }
    delete &node;
    --nodeCount;
}

void SceneGraph::DestroyEverything()
{
    // Newest first, so that what survives scene loads is there to the last.
    for (Node* top : {root.get(), shelf.get()}) {
        while (!top->children.empty()) {
            DestroyNow(*top->children.back());
        }
    }
}

} // namespace hk
