#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/FontKeeper.h"

#include <QPointer>
#include <QQuickItem>

#include <deque>
#include <unordered_map>

class QObject;

namespace plinkary {

/// Owns every node and component, calls the components back, and destroys both at the end of a frame.
class NodeStore {
public:
    using Hook = void (Component::*)();

    NodeStore();
    ~NodeStore();

    Node& Canvas() { return *_canvas; }
    /// Items get their node when code first asks for it.
    Node& NodeOf(QQuickItem& item);
    /// The existing nodes of the item and its descendants, parents first.
    std::vector<Node*> NodesUnder(QQuickItem& item) const;

    Component& Attach(Node& node, std::unique_ptr<Component> component, std::string_view typeName);
    /// Calls OnEnable or OnDisable if the component's state has changed.
    static void RefreshRunning(Component& component);

    /// Starts the components that are due, then calls `hook` on all that are started and running.
    void Run(Hook hook);
    /// Calls `hook` on every component, running or not.
    void Notify(Hook hook);
    void NotifyPause(bool paused);

    void Destroy(Node& node);
    void Destroy(Component& component);
    void DestroyPending();
    /// Deletes some of the items of destroyed nodes that are still waiting; once a frame.
    void DeleteBuried();
    void Clear();

    FontKeeper& Fonts() { return _fonts; }
    /// Keeps the fonts of the texts in the scene, as their deletion would.
    void KeepFontsOfTexts();

private:
    void StartPending();
    /// By address only: the item may be in its destructor.
    Node* Find(const QQuickItem* item) const;
    void OnItemLost(Node& node);
    void DeleteComponents(const std::vector<Component*>& components);
    void DeleteNodes(const std::vector<Node*>& nodes);
    void Bury(QQuickItem& item);
    void KeepFontsOf(QQuickItem& item);
    /// The script heap's garbage and the allocator's free pages, once a large teardown is over.
    void GiveBackAfterTeardown();
    /// The script heap's garbage, in a quiet frame once many copies have been made since the last collection.
    void CollectAhead(bool madeThisFrame);

    /// The receiver of every connection to an item, so that none outlives the store.
    std::unique_ptr<QObject> _receiver;
    std::unordered_map<const QQuickItem*, std::unique_ptr<Node>> _nodes;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<Handle<Node>> _doomedNodes;
    std::vector<Handle<Component>> _doomedComponents;
    Node* _canvas = nullptr;
    /// Out of the scene: it holds the items of destroyed copies of templates until they are deleted.
    std::unique_ptr<QQuickItem> _graveyard;
    /// Copies of templates to delete, each after the copies within it.
    std::deque<QPointer<QQuickItem>> _buried;
    /// Since the copies waiting were last all gone.
    int _deletedInTeardown = 0;
    int _framesSinceTeardown = 0;
    bool _trimDue = false;
    /// Of `Templates::CopiesMade`, at the last frame's end and at the last collection.
    int _copiesAtFrameEnd = 0;
    int _copiesAtCollection = 0;
    bool _pointerWasDown = false;
    /// Held with the store, which ends before the application does, as a font must.
    FontKeeper _fonts;
};

} // namespace plinkary
