#include "engine/scene/Templates.h"

#include "engine/Engine.h"
#include "engine/kit/native/KitBridge.h"
#include "engine/qt/Convert.h"

#include <QFile>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQmlIncubator>
#include <QQuickItem>

#include <algorithm>

namespace plinkary {

namespace {

/// Marks the roots of copies: a copy can be deleted on its own, as a whole, without the rest of its tree.
constexpr const char* copyRoot = "plinkaryCopyRoot";
/// Half a second of frames without another copy on its way, after which a copy made when idle comes regardless.
constexpr int framesBeforeIdleCopiesAge = 30;

/// The resource that holds the template, or nothing. Test programs carry a module of their own beside the game's.
QString FindResource(std::string_view name) {
    for (const char* module : {"Plinkary", "PlinkaryTests"}) {
        const QString path = QStringLiteral(":/qml/%1/%2.qml").arg(module, ToQString(name));
        if (QFile::exists(path)) {
            return path;
        }
    }
    return {};
}

} // namespace

/// Qt makes asynchronous objects only when asked, and only for as long as it is given.
class Templates::Incubation final : public QQmlIncubationController {};

/// One copy on its way. Its bindings run in a hidden nursery of the parent's size, outside the scene, so that they find
/// a parent while nothing half made is drawn, tapped or found by name; the nursery goes when the copy is done or
/// dropped.
class LaterCopy::Incubator final : public QQmlIncubator {
public:
    Incubator(Templates& templates, std::string name, Node& parent, Callback<Node&> ready,
              std::function<void(Node&)> attach)
        : QQmlIncubator(Asynchronous),
          name(std::move(name)),
          parent(&parent),
          ready(std::move(ready)),
          attach(std::move(attach)),
          _templates(templates),
          _nursery(new QQuickItem) {
        QQuickItem* const parentItem = &parent.Item();
        _nursery->setVisible(false);
        _nursery->setSize(parentItem->size());
        const auto fit = [nursery = _nursery.get(), parentItem] { nursery->setSize(parentItem->size()); };
        QObject::connect(parentItem, &QQuickItem::widthChanged, _nursery, fit);
        QObject::connect(parentItem, &QQuickItem::heightChanged, _nursery, fit);
    }
    ~Incubator() override {
        clear();
        LeaveNursery();
    }

    bool IsWanted() const { return parent && ready; }
    void Begin() {
        begun = true;
        _templates.Load(name).create(*this, _templates._qml->rootContext());
    }
    void LeaveNursery() {
        if (_nursery) {
            _templates.DeleteItem(_nursery);
        }
    }

    const std::string name;
    const Handle<Node> parent;
    const Callback<Node&> ready;
    const std::function<void(Node&)> attach;
    /// False while it waits for an idle frame.
    bool begun = true;
    /// Asked for with InstantiateWhenIdle.
    bool whenIdle = false;
    bool finished = false;
    bool hurried = false;
    bool inactive = false;

protected:
    void setInitialState(QObject* object) override {
        if (auto* const item = qobject_cast<QQuickItem*>(object); item && _nursery) {
            item->setParentItem(_nursery);
        }
    }
    void statusChanged(Status status) override {
        if (status == Ready || status == Error) {
            _templates.Finish(*this);
        }
    }

private:
    Templates& _templates;
    QPointer<QQuickItem> _nursery;
};

bool LaterCopy::IsPending() const {
    const auto incubator = _incubator.lock();
    return incubator && !incubator->finished;
}

void LaterCopy::Complete() {
    if (const auto incubator = _incubator.lock(); incubator && !incubator->finished) {
        if (!incubator->begun) {
            incubator->Begin();
        }
        incubator->forceCompletion();
    }
}

void LaterCopy::Hurry() {
    if (const auto incubator = _incubator.lock()) {
        incubator->hurried = true;
    }
}

void LaterCopy::ArriveInactive() {
    if (const auto incubator = _incubator.lock()) {
        incubator->inactive = true;
    }
}

void LaterCopy::Cancel() {
    if (const auto incubator = _incubator.lock(); incubator && !incubator->finished) {
        incubator->finished = true;
        incubator->clear();
    }
}

Templates::Templates() : _incubation(std::make_unique<Incubation>()), _qml(std::make_unique<QQmlEngine>()) {
    _qml->addImportPath(QStringLiteral("qrc:/qml"));
    _qml->setIncubationController(_incubation.get());
    KitBridge::Install(*_qml);
    _qml->setOutputWarningsToStandardError(false);
    QObject::connect(_qml.get(), &QQmlEngine::warnings, [this](const QList<QQmlError>& warnings) {
        if (_deleting) {
            return;
        }
        for (const QQmlError& warning : warnings) {
            Log::Write(LogType::Exception, warning.toString().toStdString());
        }
    });
}

Templates::~Templates() {
    _deleting = true;
    _laterCopies.clear();
    _loaded.clear();
    _qml.reset();
}

Templates& Templates::Get() {
    return Engine::Get().GetTemplates();
}

void Templates::Incubate(std::chrono::microseconds time) {
    for (const auto& incubator : _laterCopies) {
        if (!incubator->finished && !incubator->IsWanted()) {
            incubator->finished = true;
            incubator->clear();
        }
    }
    DropFinishedCopies();
    // What is left once the other copies are made goes to those that wait for an idle frame, and only that: the little
    // that a frame without spare time gives is for the others. A copy asked for later still comes first, as Qt makes
    // the newest of those under way first. Once no other copy has been on its way for a while, the idle ones get that
    // little too, so that frames that never have time to spare do not keep them, and whoever waits for them, forever.
    const bool idleCopies = std::ranges::any_of(
        _laterCopies, [](const auto& incubator) { return incubator->whenIdle && !incubator->finished; });
    _quietFrames = !idleCopies || _incubation->incubatingObjectCount() > IdleCopiesUnderWay() ? 0 : _quietFrames + 1;
    const bool aged = _quietFrames >= framesBeforeIdleCopiesAge;
    const auto start = std::chrono::steady_clock::now();
    for (bool ran = false;;) {
        const auto left =
            time - std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
        const bool spare = left >= std::chrono::milliseconds(1);
        const bool idleMayRun = spare || aged;
        if (_incubation->incubatingObjectCount() == 0 && !(idleMayRun && BeginWaitingCopy())) {
            break;
        }
        if ((ran && !spare) || (!idleMayRun && _incubation->incubatingObjectCount() == IdleCopiesUnderWay())) {
            break;
        }
        _incubation->incubateFor(std::max(1, static_cast<int>(left.count() / 1000)));
        ran = true;
        if (_incubation->incubatingObjectCount() > 0) {
            break;
        }
    }
    DropFinishedCopies();
}

int Templates::IdleCopiesUnderWay() const {
    return static_cast<int>(std::ranges::count_if(_laterCopies, [](const auto& incubator) {
        return incubator->whenIdle && incubator->begun && !incubator->finished;
    }));
}

bool Templates::BeginWaitingCopy() {
    const auto waiting = std::ranges::find_if(
        _laterCopies, [](const auto& incubator) { return !incubator->begun && !incubator->finished; });
    if (waiting == _laterCopies.end()) {
        return false;
    }
    // Kept while Qt reports on it, which it may do from within create().
    const std::shared_ptr<LaterCopy::Incubator> incubator = *waiting;
    incubator->Begin();
    return true;
}

void Templates::DropFinishedCopies() {
    // Not from within an incubator's own report, which Qt makes from inside it.
    std::erase_if(_laterCopies, [](const auto& incubator) { return incubator->finished; });
}

bool Templates::IsIncubating() const {
    return _incubation->incubatingObjectCount() > 0 || std::ranges::any_of(_laterCopies, [](const auto& incubator) {
               return !incubator->begun && !incubator->finished;
           });
}

bool Templates::IsHurried() const {
    return std::ranges::any_of(_laterCopies, [](const auto& incubator) {
        return incubator->hurried && !incubator->finished && incubator->IsWanted();
    });
}

bool Templates::Exists(std::string_view name) const {
    return !FindResource(name).isEmpty();
}

QQmlComponent& Templates::Load(std::string_view name) {
    if (const auto found = _loaded.find(name); found != _loaded.end()) {
        return *found->second;
    }
    const QString resource = FindResource(name);
    if (resource.isEmpty()) {
        throw std::runtime_error(fmt::format("There is no template {}.qml", name));
    }
    auto component = std::make_unique<QQmlComponent>(_qml.get(), QUrl("qrc" + resource));
    if (!component->isReady()) {
        throw std::runtime_error(component->errorString().toStdString());
    }
    return *_loaded.emplace(name, std::move(component)).first->second;
}

Node& Templates::Instantiate(std::string_view name, Node& parent, const std::function<void(Node&)>& attach) {
    QQmlComponent& component = Load(name);
    QObject* const object = component.beginCreate(_qml->rootContext());
    auto* const item = qobject_cast<QQuickItem*>(object);
    if (item) {
        item->setProperty(copyRoot, true);
        // Before the bindings run, so that they find their parent.
        item->setParent(&parent.Item());
        item->setParentItem(&parent.Item());
    }
    if (object) {
        component.completeCreate();
    }
    if (!item) {
        delete object;
        throw std::runtime_error(
            fmt::format("The template {}.qml makes no item. {}", name, component.errorString().toStdString()));
    }

    return Adopt(*item, name, parent, attach);
}

Node& Templates::Adopt(QQuickItem& item, std::string_view name, Node& parent,
                       const std::function<void(Node&)>& attach) {
    ++_copiesMade;
    item.setProperty(copyRoot, true);
    item.setParent(&parent.Item());
    item.setParentItem(&parent.Item());
    Node& node = Node::Of(item);
    if (item.objectName().isEmpty()) {
        node.SetName(name);
    }
    try {
        AttachBehaviours(item);
        if (attach) {
            attach(node);
        }
    } catch (...) {
        node.SetActive(false);
        node.Destroy();
        throw;
    }
    return node;
}

LaterCopy Templates::InstantiateLater(std::string_view name, Node& parent, Callback<Node&> ready,
                                      std::function<void(Node&)> attach) {
    QQmlComponent& component = Load(name);
    auto incubator =
        std::make_shared<LaterCopy::Incubator>(*this, std::string(name), parent, std::move(ready), std::move(attach));
    _laterCopies.push_back(incubator);
    component.create(*incubator, _qml->rootContext());
    return LaterCopy(incubator);
}

LaterCopy Templates::InstantiateWhenIdle(std::string_view name, Node& parent, Callback<Node&> ready) {
    // Loaded now, so that a missing template fails at once, as it does for the others.
    Load(name);
    auto incubator = std::make_shared<LaterCopy::Incubator>(*this, std::string(name), parent, std::move(ready),
                                                            std::function<void(Node&)>());
    incubator->begun = false;
    incubator->whenIdle = true;
    _laterCopies.push_back(incubator);
    return LaterCopy(incubator);
}

void Templates::Finish(LaterCopy::Incubator& incubator) {
    if (std::exchange(incubator.finished, true)) {
        return;
    }
    if (incubator.isError()) {
        for (const QQmlError& error : incubator.errors()) {
            Log::Write(LogType::Exception, fmt::format("{}.qml: {}", incubator.name, error.toString().toStdString()));
        }
        return;
    }
    auto* const item = qobject_cast<QQuickItem*>(incubator.object());
    if (!item || !incubator.IsWanted()) {
        if (!item) {
            Log::Write(LogType::Exception, fmt::format("The template {}.qml makes no item", incubator.name));
        }
        const bool wasDeleting = std::exchange(_deleting, true);
        delete incubator.object();
        _deleting = wasDeleting;
        return;
    }
    try {
        if (incubator.inactive) {
            // Hidden while still in the hidden nursery, so that no item hears of it.
            Node::Of(*item).SetActive(false);
        }
        Node& node = Adopt(*item, incubator.name, *incubator.parent, incubator.attach);
        incubator.LeaveNursery();
        incubator.ready(node);
    } catch (...) {
        Log::CurrentException();
    }
    incubator.LeaveNursery();
}

void Templates::AttachBehaviours(QQuickItem& item) {
    // A const copy: a loop over the list that childItems() returns would detach it, copying every item's list.
    const QList<QQuickItem*> children = item.childItems();
    for (QQuickItem* child : children) {
        AttachBehaviours(*child);
    }
    if (item.metaObject()->indexOfProperty("behaviours") < 0) {
        return;
    }
    Node& node = Node::Of(item);
    for (const std::string name : node.Get<Json>("behaviours")) {
        const auto found = _behaviours.find(name);
        if (found == _behaviours.end()) {
            throw std::runtime_error(fmt::format("{} asks for the unknown behaviour {}", node.Path(), name));
        }
        found->second(node);
    }
}

void Templates::DeleteItem(QQuickItem* item) {
    const bool wasDeleting = std::exchange(_deleting, true);
    delete item;
    _deleting = wasDeleting;
}

void Templates::MoveDoomedItem(QQuickItem& item, QQuickItem& parent) {
    const bool wasDeleting = std::exchange(_deleting, true);
    item.setParentItem(&parent);
    item.setParent(&parent);
    _deleting = wasDeleting;
}

bool Templates::IsCopyRoot(const QQuickItem& item) {
    // The mark is a dynamic property: asking for it by name would first search every declared property of the item's
    // type, which took a third of a full board's teardown frame.
    return item.dynamicPropertyNames().contains(copyRoot);
}

} // namespace plinkary
