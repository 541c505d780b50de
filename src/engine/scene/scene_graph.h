#pragma once

#include "engine/render/worker_pool.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"

#include <future>

namespace hk {

/// Owns every node, and calls the components' hooks as nodes are activated, run and destroyed.
class SceneGraph {
public:
    SceneGraph();

    /// The hidden parent of the scene's root nodes.
    Node& Root() const { return *root; }
    /// The hidden, inactive parent of trees that are not part of the scene.
    Node& Shelf() const { return *shelf; }
    int NodeCount() const { return nodeCount; }

    /// A node that stays inactive, whatever its flag says, until `Refresh`.
    Node& AddDormant(std::string name, Node& parent);
    /// Brings the nodes' activity in line with their flags and parents, and then calls the hooks that are due.
    void Refresh(std::span<Node* const> nodes);
    void Refresh(Node& node) { Refresh(std::array{&node}); }
    /// Calls the hooks that are due on one component.
    void Sync(Component& component);

    void Doom(Node& node);
    void DoomLater(Node& node, float scaledSeconds);
    void Doom(Component& component);
    void DestroyDoomed();
    /// Never while a hook or a routine of the tree is running.
    void DestroyNow(Node& node);
    void DestroyEverything();

    void StartPending();
    void RunPhysicsHooks() { RunPass(Component::kPhysicsPass, &Component::OnPhysicsStep); }
    void RunFrameHooks() { RunPass(Component::kFramePass, &Component::OnFrame); }
    void RunAnimateHooks() { RunPass(Component::kAnimatePass, &Component::OnAnimate); }
    void RunAfterFrameHooks() { RunPass(Component::kAfterFramePass, &Component::OnAfterFrame); }
    /// Calls every component of an active node.
    void Broadcast(const std::function<void(Component&)>& call);

    void FinishSceneLoads();

    /// Parses a file that is due soon, and every one that it names, on a thread of its own: a scene's while its
    /// activation is held back, so that building it parses little. Files are read in the order asked; what has not
    /// begun when the graph goes is never read. Tells the pictures that they name (see `Assets::ReadYamlAhead`).
    std::shared_future<std::vector<std::string>> ReadAhead(std::string file);

    std::vector<std::shared_ptr<SceneLoad>> pendingLoads;
    std::string currentScene;
    Event<> sceneLoaded;

private:
    /// The started, live components that override one hook. One that leaves is nulled, and swept up later.
    struct PassList {
        std::vector<Component*> members;
        bool hasGaps = false;
    };

    struct TimedDoom {
        Ref<Node> node;
        double time;
    };

    static void UpdateActivity(Node& node, std::vector<Component*>& affected);
    void RunPass(Component::Pass pass, void (Component::*hook)());
    void JoinPasses(Component& component);
    void LeavePasses(Component& component);
    void Retire(Component& component);
    void Free(Node& node);
    void Load(const SceneLoad& load);

    std::unique_ptr<Node> root;
    std::unique_ptr<Node> shelf;
    int nodeCount = 0;
    std::array<PassList, Component::kPassCount> passes;
    std::vector<Ref<Component>> unstarted;
    std::vector<Ref<Node>> doomedNodes;
    std::vector<TimedDoom> timedDooms;
    std::vector<Ref<Component>> doomedComponents;

    struct Reader {
        ~Reader() { stop.request_stop(); }
        std::stop_source stop;
        WorkerPool pool{1};
    };
    std::unique_ptr<Reader> reader;
};

} // namespace hk
