/*
 * Queues scene changes as closures and runs them in order when ApplyPending is called. A load
 * finds the builder by name, makes a root node and a Scene with its own container, and then lets
 * the builder fill it. Unloading destroys the nodes before it drops the Scene objects that own the
 * containers.
 */
#include "engine/scene/SceneManager.h"

#include "engine/Engine.h"
#include "engine/scene/NodeStore.h"

namespace plinkary {

Scene::Scene(std::string name, Node& root, Container& parent)
    : _name(std::move(name)), _root(&root), _container(&parent) {
    _container.Inject(root);
}

SceneManager::SceneManager(Node& canvas)
    : _sceneRoot(Node::Create("Scenes", &canvas)), _persistentRoot(Node::Create("Persistent", &canvas)) {}

SceneManager& SceneManager::Get() {
    return Engine::Get().Scenes();
}

void SceneManager::Register(std::string name, Builder builder) {
    _builders.emplace_back(std::move(name), std::move(builder));
}

bool SceneManager::IsRegistered(std::string_view name) const {
    return std::ranges::any_of(_builders, [name](const auto& entry) { return entry.first == name; });
}

SceneOperation SceneManager::LoadScene(std::string name, LoadSceneMode mode, Callback<Container&> bindExtras) {
    return Enqueue([this, name = std::move(name), mode, bindExtras] { Load(name, mode, bindExtras); });
}

SceneOperation SceneManager::LoadScene(int index, LoadSceneMode mode) {
    // The index is resolved at once, so one out of range throws here, while an unknown name only
    // shows when the change runs.
    return LoadScene(_builders.at(index).first, mode);
}

SceneOperation SceneManager::UnloadScene(std::string name) {
    return Enqueue([this, name = std::move(name)] {
        // Looked up when the change runs, so a scene whose load was queued earlier is found, and
        // one already gone is skipped.
        if (Scene* scene = FindLoaded(name)) {
            Unload({scene});
        }
    });
}

Scene* SceneManager::FindLoaded(std::string_view name) const {
    const auto found = std::ranges::find(_loaded, name, &Scene::Name);
    return found == _loaded.end() ? nullptr : found->get();
}

std::vector<Scene*> SceneManager::Loaded() const {
    std::vector<Scene*> scenes;
    for (const auto& scene : _loaded) {
        scenes.push_back(scene.get());
    }
    return scenes;
}

Scene* SceneManager::ActiveScene() const {
    return _active || _loaded.empty() ? _active.Get() : _loaded.front().get();
}

Node& SceneManager::ActiveRoot() const {
    const Scene* const scene = ActiveScene();
    return scene ? scene->Root() : _persistentRoot;
}

SceneOperation SceneManager::Enqueue(std::function<void()> change) {
    // The returned copy shares its flag with the queued one, which is how the caller sees it
    // become done.
    return _pending.emplace_back(std::move(change), SceneOperation()).second;
}

void SceneManager::ApplyPending() {
    // The queue is emptied first: a change that requests another leaves it for the next call and
    // does not disturb this loop.
    for (const auto& [change, operation] : std::exchange(_pending, {})) {
        // A failed change is logged and still counts as done, so that whoever awaits it goes on.
        try {
            change();
        } catch (...) {
            Log::CurrentException();
        }
        *operation._done = true;
    }
}

void SceneManager::Load(const std::string& name, LoadSceneMode mode, const Callback<Container&>& bindExtras) {
    const auto entry = std::ranges::find(_builders, name, [](const auto& builder) { return builder.first; });
    if (entry == _builders.end()) {
        Log::Error("There is no scene named \"{}\"", name);
        return;
    }
    if (mode == LoadSceneMode::Single) {
        // This comes after the name check, so an unknown name leaves the current scenes loaded.
        Unload(Loaded());
        Engine::Get().GetContainers().DropRetired();
    }

    Node& root = Node::Create(name, &_sceneRoot);
    Scene& scene = *_loaded.emplace_back(std::make_unique<Scene>(name, root, Container::Global()));
    bindExtras(scene.GetContainer());
    entry->second(scene);
    onSceneLoaded.Emit(scene, mode);
}

void SceneManager::Unload(const std::vector<Scene*>& scenes) {
    for (Scene* scene : scenes) {
        scene->Root().Destroy();
    }
    // The scenes' containers outlive their nodes, whose OnDestroy may still use a service.
    Engine::Get().GetNodes().DestroyPending();

    for (Scene* scene : scenes) {
        // Each scene must be in the list, and be passed only once, as the result is used
        // unchecked.
        const auto entry = std::ranges::find(_loaded, scene, &std::unique_ptr<Scene>::get);
        // Out of the list before the signal, so listeners no longer find the scene, yet its name
        // stays valid for them.
        const std::unique_ptr<Scene> unloaded = std::move(*entry);
        _loaded.erase(entry);
        onSceneUnloaded.Emit(unloaded->Name());
    }
}

void SceneManager::Clear() {
    // Listeners go first, so the unloading below notifies none. The queue is cleared last, which
    // also drops whatever OnDestroy requested.
    onSceneUnloaded.Clear();
    _persistentRoot.DestroyChildren();
    Unload(Loaded());
    _pending.clear();
}

} // namespace plinkary
