#pragma once

#include "engine/injection/Container.h"
#include "engine/routines/Routine.h"
#include "foundation/Signal.h"

#include <deque>
#include <string>

namespace plinkary {

/// A named set of nodes that come and go together, with a child container of their own.
class Scene final : public Owner {
public:
    Scene(std::string name, Node& root, Container& parent);

    const std::string& Name() const { return _name; }
    Node& Root() const { return *_root; }
    Container& GetContainer() { return _container; }

private:
    std::string _name;
    Handle<Node> _root;
    Container _container;
};

enum class LoadSceneMode { Single, Additive };

/// A load or unload that takes place at the end of the frame. `co_await` it to go on afterwards.
class SceneOperation {
public:
    bool IsDone() const { return *_done; }
    Wait operator co_await() const {
        return WaitUntil([done = _done] { return *done; });
    }

private:
    friend class SceneManager;
    std::shared_ptr<bool> _done = std::make_shared<bool>(false);
};

/// Loads and unloads scenes. `app/` says what each scene holds.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    explicit SceneManager(Node& canvas);

    static SceneManager& Get();

    /// The first scene registered is scene 0.
    void Register(std::string name, Builder builder);
    bool IsRegistered(std::string_view name) const;

    /// `bindExtras` fills the scene's container before the scene is built. An unknown name is logged and loads nothing.
    SceneOperation LoadScene(std::string name, LoadSceneMode mode = LoadSceneMode::Single,
                             Callback<Container&> bindExtras = {});
    SceneOperation LoadScene(int index, LoadSceneMode mode = LoadSceneMode::Single);
    SceneOperation UnloadScene(std::string name);

    Scene* FindLoaded(std::string_view name) const;
    /// Oldest first.
    std::vector<Scene*> Loaded() const;
    /// The scene that takes new nodes without a parent: the oldest, unless another was made active.
    Scene* ActiveScene() const;
    void SetActiveScene(Scene& scene) { _active = &scene; }

    Node& ActiveRoot() const;
    /// Holds what survives scene changes. It is drawn above all scenes.
    Node& PersistentRoot() const { return _persistentRoot; }

    Signal<Scene&, LoadSceneMode> onSceneLoaded;
    Signal<const std::string&> onSceneUnloaded;

private:
    friend class Engine;

    SceneOperation Enqueue(std::function<void()> change);
    void ApplyPending();
    bool HasPending() const { return !_pending.empty(); }
    void Load(const std::string& name, LoadSceneMode mode, const Callback<Container&>& bindExtras);
    void Unload(const std::vector<Scene*>& scenes);
    void Clear();

    Node& _sceneRoot;
    Node& _persistentRoot;
    std::vector<std::pair<std::string, Builder>> _builders;
    std::vector<std::unique_ptr<Scene>> _loaded;
    std::deque<std::pair<std::function<void()>, SceneOperation>> _pending;
    Handle<Scene> _active;
};

} // namespace plinkary
