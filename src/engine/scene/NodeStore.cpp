#include "engine/scene/NodeStore.h"

#include "engine/Engine.h"
#include "engine/ThreadPool.h"
#include "engine/scene/Child.h"
#include "engine/scene/ChildOnUse.h"
#include "engine/scene/Templates.h"
#include "engine/window/Input.h"

#include <QCoreApplication>
#include <QQmlEngine>

#include <chrono>
#include <ranges>
#include <unordered_set>

namespace plinkary {

namespace {

constexpr QSizeF designSize{1080, 1920};
/// Of a frame's time, for deleting what destroyed screens and rows leave: a board of 100 rows takes far longer.
constexpr std::chrono::microseconds buryingTime{1500};
/// Copies deleted in one go that make a teardown large, such as a round's board of answers.
constexpr int largeTeardown = 200;
/// Frames that the heap waits for whatever fills in after a large teardown.
constexpr int giveBackWait = 60;
/// Copies after which the script heap collects in the next quiet frame, well before its own collection would come.
constexpr int collectAheadCopies = 40;

template <class... Args>
void CallGuarded(Component& component, void (Component::*hook)(Args...), Args... args) {
    try {
        (component.*hook)(args...);
    } catch (...) {
        Log::CurrentException();
    }
}

} // namespace

NodeStore::NodeStore() : _receiver(std::make_unique<QObject>()), _graveyard(std::make_unique<QQuickItem>()) {
    auto* const item = new QQuickItem;
    item->setSize(designSize);
    _canvas = &NodeOf(*item);
    // Visible, though out of every window so that nothing in it is drawn: what is buried then keeps its visibility,
    // and does not tell every item of a whole screen, and the bindings that follow them, that it was hidden.
    _graveyard->setSize(designSize);
}

NodeStore::~NodeStore() = default;

Node& NodeStore::NodeOf(QQuickItem& item) {
    std::unique_ptr<Node>& slot = _nodes[&item];
    if (!slot) {
        slot.reset(new Node(item));
        // They find the node by its item, so a node that goes before its item needs no disconnecting: cutting them one
        // by one cost a full board's teardown 1.5 M instructions. The item takes them along when it is deleted.
        QObject::connect(&item, &QQuickItem::visibleChanged, _receiver.get(), [this, key = &item] {
            if (Node* const node = Find(key)) {
                for (Component* component : std::vector(node->_components)) {
                    RefreshRunning(*component);
                }
            }
        });
        QObject::connect(&item, &QObject::destroyed, _receiver.get(), [this, key = &item] {
            if (Node* const node = Find(key)) {
                OnItemLost(*node);
            }
        });
    }
    return *slot;
}

Node* NodeStore::Find(const QQuickItem* item) const {
    const auto found = _nodes.find(item);
    return found == _nodes.end() ? nullptr : found->second.get();
}

/// A template can delete its own items (a Repeater does) while their components are running. The node gets a blank
/// item to stand on until the end of the frame.
void NodeStore::OnItemLost(Node& node) {
    auto entry = _nodes.extract(node._item);
    node._item = new QQuickItem;
    node._transform = nullptr;
    entry.key() = node._item;
    _nodes.insert(std::move(entry));
    for (Component* component : node._components) {
        component->_enabled = false;
    }
    Destroy(node);
}

std::vector<Node*> NodeStore::NodesUnder(QQuickItem& item) const {
    std::vector<Node*> nodes;
    const auto collect = [&](const auto& self, QQuickItem& current) -> void {
        if (const auto found = _nodes.find(&current); found != _nodes.end()) {
            nodes.push_back(found->second.get());
        }
        const QList<QQuickItem*> children = current.childItems();
        for (QQuickItem* child : children) {
            self(self, *child);
        }
    };
    collect(collect, item);
    return nodes;
}

Component& NodeStore::Attach(Node& node, std::unique_ptr<Component> owned, std::string_view typeName) {
    Component& component = *_components.emplace_back(std::move(owned));
    component._node = &node;
    node._components.push_back(&component);
    node.GetContainer().Inject(component);
    try {
        for (ChildBinding* binding : component._bindings) {
            binding->Bind(node);
        }
        component.Awake();
    } catch (const std::exception& error) {
        std::erase(node._components, &component);
        component.EndLifetime();
        throw std::runtime_error(fmt::format("{}: {}", typeName, error.what()));
    }
    component._awake = true;
    RefreshRunning(component);
    return component;
}

void NodeStore::RefreshRunning(Component& component) {
    const bool running = component._awake && component._enabled && component._node->IsActiveInHierarchy();
    if (running != component._running) {
        component._running = running;
        CallGuarded(component, running ? &Component::OnEnable : &Component::OnDisable);
    }
}

// The loops below go by index: callbacks add components, but none is removed before the end of the frame.

void NodeStore::StartPending() {
    for (std::size_t i = 0; i < _components.size(); ++i) {
        if (Component& component = *_components[i]; component._running && !component._started) {
            component._started = true;
            CallGuarded(component, &Component::Start);
        }
    }
}

void NodeStore::Run(Hook hook) {
    StartPending();
    for (std::size_t i = 0; i < _components.size(); ++i) {
        if (Component& component = *_components[i]; component._running && component._started) {
            CallGuarded(component, hook);
        }
    }
}

void NodeStore::Notify(Hook hook) {
    for (std::size_t i = 0, count = _components.size(); i < count; ++i) {
        if (_components[i]->_awake) {
            CallGuarded(*_components[i], hook);
        }
    }
}

void NodeStore::NotifyPause(bool paused) {
    for (std::size_t i = 0, count = _components.size(); i < count; ++i) {
        if (_components[i]->_running) {
            CallGuarded(*_components[i], &Component::OnApplicationPause, paused);
        }
    }
}

void NodeStore::Destroy(Node& node) {
    node._doomed = true;
    _doomedNodes.emplace_back(&node);
}

void NodeStore::Destroy(Component& component) {
    _doomedComponents.emplace_back(&component);
}

void NodeStore::DestroyPending() {
    // Items that templates have dropped go now too, whether or not Qt's event loop is running.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    std::vector<Node*> nodes;
    std::vector<Component*> components;
    const auto doom = [&components](Component* component) {
        if (!std::exchange(component->_doomed, true)) {
            components.push_back(component);
        }
    };

    // OnDestroy may destroy more, or add components to what is going; nothing is deleted until all have heard.
    for (std::size_t told = 0; !_doomedNodes.empty() || !_doomedComponents.empty();) {
        for (const Handle<Component>& component : std::exchange(_doomedComponents, {})) {
            if (component) {
                doom(component.Get());
            }
        }
        for (const Handle<Node>& root : std::exchange(_doomedNodes, {})) {
            if (!root) {
                continue;
            }
            for (Node* node : NodesUnder(*root->_item)) {
                node->_doomed = true;
                nodes.push_back(node);
                std::ranges::for_each(node->_components, doom);
            }
            if (told < components.size()) {
                _doomedNodes.push_back(root);
            }
        }
        for (; told < components.size(); ++told) {
            components[told]->SetEnabled(false);
            CallGuarded(*components[told], &Component::OnDestroy);
        }
    }

    DeleteComponents(components);
    DeleteNodes(nodes);
}

void NodeStore::DeleteComponents(const std::vector<Component*>& components) {
    for (Component* component : components) {
        component->StopAllCoroutines();
    }
    for (Component* component : components) {
        component->_awake = false;
        component->EndLifetime();
        std::erase(component->_node->_components, component);
    }

    // Those whose Awake failed go here too. Destructors run once the list is whole again.
    std::vector<std::unique_ptr<Component>> ended;
    for (std::unique_ptr<Component>& component : _components) {
        if (!component->_awake) {
            ended.push_back(std::move(component));
        }
    }
    std::erase(_components, nullptr);
}

void NodeStore::DeleteNodes(const std::vector<Node*>& nodes) {
    std::vector<std::unique_ptr<Node>> ended;
    std::vector<QPointer<QQuickItem>> items;
    ended.reserve(nodes.size());
    items.reserve(nodes.size());
    for (Node* node : nodes) {
        if (auto entry = _nodes.extract(node->_item)) {
            node->EndLifetime();
            items.emplace_back(node->_item);
            ended.push_back(std::move(entry.mapped()));
        }
    }
    std::unordered_set<const QQuickItem*> doomed;
    doomed.reserve(items.size());
    for (const QPointer<QQuickItem>& item : items) {
        doomed.insert(item.get());
    }
    const auto goesWithAnother = [&doomed](const QQuickItem& item) {
        for (const QQuickItem* above = item.parentItem(); above; above = above->parentItem()) {
            if (doomed.contains(above)) {
                return true;
            }
        }
        return false;
    };
    for (const QPointer<QQuickItem>& item : items) {
        if (!item || goesWithAnother(*item)) {
            continue;
        }
        if (Templates::IsCopyRoot(*item)) {
            Bury(*item);
        } else {
            Templates::Get().DeleteItem(item);
        }
    }
}

// Deleting a large copy, such as the round screen with its board, takes many frames' time, so it leaves the scene at
// once and goes a few copies a frame. A copy is deleted whole, after the copies within it: deleting only part of one
// left bindings and layouts of the rest pointing into deleted items. Its fonts are kept as it goes, not here: its
// items hold them until then, and a full board's walk for them was 1.3 M instructions of the teardown's frame.
void NodeStore::Bury(QQuickItem& item) {
    std::vector<QQuickItem*> copies;
    const auto collect = [&copies](const auto& self, QQuickItem& current) -> void {
        if (Templates::IsCopyRoot(current)) {
            copies.push_back(&current);
        }
        const QList<QQuickItem*> children = current.childItems();
        for (QQuickItem* child : children) {
            self(self, *child);
        }
    };
    collect(collect, item);
    Templates::Get().MoveDoomedItem(item, *_graveyard);
    for (QQuickItem* copy : copies | std::views::reverse) {
        _buried.emplace_back(copy);
    }
}

void NodeStore::KeepFontsOf(QQuickItem& item) {
    const auto keep = [this](const auto& self, QQuickItem& current) -> void {
        _fonts.Keep(current);
        const QList<QQuickItem*> children = current.childItems();
        for (QQuickItem* child : children) {
            self(self, *child);
        }
    };
    keep(keep, item);
}

void NodeStore::KeepFontsOfTexts() {
    KeepFontsOf(_canvas->Item());
    // The buried copies' kinds too, as the copies within them go first.
    KeepFontsOf(*_graveyard);
}

void NodeStore::DeleteBuried() {
    if (_buried.empty()) {
        GiveBackAfterTeardown();
        return;
    }
    const auto start = std::chrono::steady_clock::now();
    while (!_buried.empty()) {
        const QPointer<QQuickItem> item = _buried.front();
        _buried.pop_front();
        if (item) {
            // The copies within it are gone already, so each item is walked once.
            KeepFontsOf(*item);
        }
        Templates::Get().DeleteItem(item);
        ++_deletedInTeardown;
        if (std::chrono::steady_clock::now() - start > buryingTime) {
            break;
        }
    }
}

// The script heap keeps much of what deleted items' bindings and wrappers held until it collects, and the allocator
// keeps the pages freed among what stays. The match's peak came after a round's board was gone: the next screens and
// dialogs were made on top of all that. So once a large teardown is over, in a frame that makes nothing, both are
// given back: the collection here, the pages on a worker in the next frame. A screen still filling in may take its
// time, and a collection in the middle of what comes next would cost one of its frames: the script heap then collects
// in its own time.
void NodeStore::GiveBackAfterTeardown() {
    const int made = Templates::Get().CopiesMade();
    const bool madeThisFrame = std::exchange(_copiesAtFrameEnd, made) != made;
    if (std::exchange(_trimDue, false)) {
        ThreadPool::Run(ThreadPool::GiveBackFreeMemory);
        return;
    }
    if (_deletedInTeardown < largeTeardown) {
        _deletedInTeardown = 0;
        CollectAhead(madeThisFrame);
        return;
    }
    const bool quiet = !Templates::Get().IsIncubating();
    if (!quiet && ++_framesSinceTeardown <= giveBackWait) {
        return;
    }
    _deletedInTeardown = 0;
    _framesSinceTeardown = 0;
    if (quiet) {
        Templates::Get().Qml().collectGarbage();
        _copiesAtCollection = Templates::Get().CopiesMade();
        // In the next frame: the worker holds the heap while it gives pages back, and this one has had the collection.
        _trimDue = true;
    }
}

// The heap collects by itself when an allocation finds it full, which is most often in a frame that makes copies, such
// as an answer's row: with a round's board behind it the collection took 5-8 ms, in the frame that already made the
// row. Collected in a frame that made nothing and did little, it costs the same, alone. A touch is not little: finding
// what it lands on walks every item of such a board.
void NodeStore::CollectAhead(bool madeThisFrame) {
    const Input& input = Input::Get();
    const bool down = input.IsPointerDown() || input.WasPointerPressed();
    const bool touched = std::exchange(_pointerWasDown, down) || down;
    Templates& templates = Templates::Get();
    if (madeThisFrame || touched || templates.CopiesMade() - _copiesAtCollection < collectAheadCopies ||
        templates.IsIncubating() || Engine::Get().FrameTimeLeft() == std::chrono::microseconds{}) {
        return;
    }
    templates.Qml().collectGarbage();
    _copiesAtCollection = templates.CopiesMade();
}

void NodeStore::Clear() {
    Destroy(*_canvas);
    DestroyPending();
    while (!_buried.empty()) {
        DeleteBuried();
    }
}

Node& LoadChild(Node& loader, const char* name) {
    // A Loader that is not asynchronous makes its item within the write.
    loader.Item().setProperty("active", true);
    Node& child = loader.Require(name);
    Templates::Get().AttachBehaviours(child.Item());
    return child;
}

} // namespace plinkary
