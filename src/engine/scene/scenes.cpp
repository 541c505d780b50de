/*
 * Queues scene loads, reads their files ahead on a worker thread, and swaps the built scene into
 * the tree. Load only adds to the pending list; FinishSceneLoads later takes one entry whose
 * activation is allowed. Errors in building come before the old scene is touched.
 */
#include "engine/scene/scenes.h"

#include "engine/content/builder.h"
#include "engine/systems.h"
#include "engine/ui/canvas.h"

namespace hk {
namespace {

std::string SceneFile(const std::string& name)
{
    return "scenes/" + name + ".yaml";
}

} // namespace

void Scenes::Expect(const std::string& name)
{
    GetAssets().PathOf(SceneFile(name));
    std::shared_future<std::vector<std::string>> pictures = Sys().scene.ReadAhead(SceneFile(name));
    if (Sys().display) {
        Sys().display->Expect(name, std::move(pictures));
    }
}

std::shared_ptr<SceneLoad> Scenes::Load(std::string name, LoadMode mode)
{
    // Has to come before the name is moved into the load.
    Expect(name);
    return Sys().scene.pendingLoads.emplace_back(new SceneLoad{std::move(name), mode});
}

const std::string& Scenes::Current()
{
    return Sys().scene.currentScene;
}

Event<>& Scenes::Loaded()
{
    return Sys().scene.sceneLoaded;
}

std::shared_future<std::vector<std::string>> SceneGraph::ReadAhead(std::string file)
{
    if (!reader) {
        reader = std::make_unique<Reader>();
    }
    // A packaged task cannot be copied, so the posted lambda shares it by pointer. The token is
    // stopped when the reader is destroyed.
    auto read = std::make_shared<std::packaged_task<std::vector<std::string>()>>(
        [&assets = GetAssets(), file = std::move(file), stop = reader->stop.get_token()] {
            return assets.ReadYamlAhead(file, stop);
        });
    std::shared_future<std::vector<std::string>> pictures = read->get_future().share();
    reader->pool.Post([read] { (*read)(); }, /*urgent=*/false);
    return pictures;
}

void SceneGraph::FinishSceneLoads()
{
    // One load at most is finished per call, and one held back does not block those behind it.
    const auto ready =
        std::find_if(pendingLoads.begin(), pendingLoads.end(), [](const auto& load) { return load->allowActivation; });
    if (ready == pendingLoads.end()) {
        return;
    }
    const std::shared_ptr<SceneLoad> load = *ready;
    // Erased before loading, as a hook may queue another scene and invalidate the iterator.
    pendingLoads.erase(ready);
    Guarded(nullptr, [&] { Load(*load); });
    load->isDone = true;
}

void SceneGraph::Load(const SceneLoad& load)
{
    // Built first, so that a broken scene leaves the old one running.
    Node& staged = BuildScene(GetAssets().ReadYaml(SceneFile(load.name)));

    if (load.mode == LoadMode::Single) {
        const auto belongsToScene = [](const Node* node) { return !node->persistent; };
        auto& roots = root->children;
        // Searched afresh each time, because DestroyNow erases from this list and runs hooks that
        // may change it.
        for (auto old = std::find_if(roots.rbegin(), roots.rend(), belongsToScene); old != roots.rend();
             old = std::find_if(roots.rbegin(), roots.rend(), belongsToScene)) {
            DestroyNow(**old);
        }
        if (Sys().audio) {
            Sys().audio->OnSceneChange();
        }
    }

    // Emptied first, or destroying the staged node would free the loaded ones too.
    const std::vector<Node*> loaded = std::exchange(staged.children, {});
    for (Node* node : loaded) {
        node->parent = root.get();
        root->children.push_back(node);
    }
    DestroyNow(staged);
    currentScene = load.name;
    Canvas::FitAllToScreen();
    // Hooks run only now, when they find the new scene's name and its nodes in place.
    Refresh(loaded);
    sceneLoaded.Fire();
}

} // namespace hk
