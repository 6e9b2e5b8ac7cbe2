/*
 * Presents a Qt Quick item as a scene node. Name, tree, size and opacity are read from the item
 * itself, while offset, scale and rotation live in a `NodeTransform` that is made at the first
 * change. The way from an item to its node leads through `Of` and the engine's `NodeStore`, which
 * also carries out destruction and the attaching of components. World positions are converted here
 * between Qt's downward y and the upward y that callers see.
 */
#include "engine/scene/Node.h"

#include "engine/Engine.h"
#include "engine/qt/Convert.h"
#include "engine/scene/NodeStore.h"
#include "engine/scene/NodeTransform.h"
#include "engine/scene/SceneManager.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>

namespace plinkary {

namespace {

NodeStore& Store() {
    return Engine::Get().GetNodes();
}

// Goes depth first with each parent before its children, leaves out `item` itself, and searches
// below a match as well.
void CollectNamed(const QQuickItem& item, const QString& name, std::vector<QQuickItem*>& found) {
    const QList<QQuickItem*> children = item.childItems();
    for (QQuickItem* child : children) {
        if (child->objectName() == name) {
            found.push_back(child);
        }
        CollectNamed(*child, name, found);
    }
}

/// Lower for an item of the outer template than for one inside a control, then lower for one nearer the root.
std::pair<int, int> Remoteness(const QQuickItem* item) {
    // Pairs compare by their first member, so the number of contexts decides and the depth in the
    // item tree only breaks ties: (2, 9) comes before (3, 4).
    std::pair<int, int> depth;
    for (const QQmlContext* context = qmlContext(item); context; context = context->parentContext()) {
        ++depth.first;
    }
    for (; item; item = item->parentItem()) {
        ++depth.second;
    }
    return depth;
}

// Reading the pose of a node that was never moved gives the default one and makes no transform.
NodeTransform::Pose PoseOf(const NodeTransform* transform) {
    return transform ? transform->GetPose() : NodeTransform::Pose();
}

} // namespace

Node::Node(QQuickItem& item) : _item(&item) {}

Node& Node::Create(std::string_view name, Node* parent) {
    Node& node = Of(*new QQuickItem);
    node.SetName(name);
    node.SetParent(parent ? *parent : Engine::Get().Scenes().ActiveRoot());

    // Reached as a property because Qt's class for anchors is not public.
    QObject* const anchors = node._item->property("anchors").value<QObject*>();
    const auto fillParent = [anchors](QQuickItem* item) { anchors->setProperty("fill", QVariant::fromValue(item)); };
    // Needs the parent set above. An item may only be anchored to its parent or a sibling, so the
    // connection below repeats this whenever the parent changes.
    fillParent(node._item->parentItem());
    QObject::connect(node._item, &QQuickItem::parentChanged, anchors, fillParent);
    return node;
}

Node& Node::Canvas() {
    return Store().Canvas();
}

Node& Node::Of(QQuickItem& item) {
    return Store().NodeOf(item);
}

void Node::Destroy() {
    Store().Destroy(*this);
}

void Node::DestroyChildren() {
    for (Node* child : Children()) {
        // Destruction waits for the end of the frame, so the children are hidden now. `Children()`
        // returns a copy, which stays intact whatever happens to the tree.
        child->SetActive(false);
        child->Destroy();
    }
}

void Node::DontDestroyOnLoad() {
    SetParent(Engine::Get().Scenes().PersistentRoot());
}

std::string Node::Name() const {
    return _item->objectName().toStdString();
}

void Node::SetName(std::string_view name) {
    _item->setObjectName(ToQString(name));
}

std::string Node::Path() const {
    QStringList names;
    for (const QQuickItem* item = _item; item; item = item->parentItem()) {
        // Items without a name are left out. `Find` still follows such a path, since each of its
        // steps searches at any depth.
        if (!item->objectName().isEmpty()) {
            names.prepend(item->objectName());
        }
    }
    return names.join('/').toStdString();
}

void Node::SetActive(bool active) {
    _activeSelf = active;
    // Writing through `QQmlProperty` removes a binding that the template has on `visible`; after a
    // plain setter the binding would remain and could undo the change.
    QQmlProperty::write(_item, QStringLiteral("visible"), active);
}

bool Node::IsActiveSelf() const {
    // Qt only tells whether the item is visible in effect, so under a hidden parent the last known state has to do.
    if (!_item->parentItem() || _item->parentItem()->isVisible()) {
        // Under a visible parent the effective state is the item's own, and reading it picks up
        // changes that the template made itself. After `SetActive(true)` under a hidden parent,
        // `isVisible()` is false but the stored true is returned.
        _activeSelf = _item->isVisible();
    }
    return _activeSelf;
}

bool Node::IsActiveInHierarchy() const {
    return _item->isVisible();
}

// The canvas counts as the top even if Qt has an item above it, which ends the upward searches
// that use this.
Node* Node::Parent() const {
    return _item->parentItem() && this != &Canvas() ? &Of(*_item->parentItem()) : nullptr;
}

void Node::SetParent(Node& parent) {
    // Qt keeps two parents: this one owns the item's memory, the next decides where it is drawn.
    // With only the visual one changed, the item would still be deleted along with its former
    // owner.
    _item->setParent(parent._item);
    _item->setParentItem(parent._item);
    SetAsLastSibling();
}

std::vector<Node*> Node::Children() const {
    std::vector<Node*> children;
    const QList<QQuickItem*> items = _item->childItems();
    for (QQuickItem* child : items) {
        children.push_back(&Of(*child));
    }
    return children;
}

int Node::SiblingIndex() const {
    return _item->parentItem() ? static_cast<int>(_item->parentItem()->childItems().indexOf(_item)) : 0;
}

// The index counts among the other children, so it is the place that the node ends up in: moving a
// to 1 in a, b, c puts it before c and gives b, a, c. Negative values mean the first place, too
// large ones the last.
void Node::SetSiblingIndex(int index) {
    if (!_item->parentItem()) {
        return;
    }
    QList<QQuickItem*> others = _item->parentItem()->childItems();
    others.removeOne(_item);
    if (others.isEmpty()) {
        return;
    }
    if (index >= others.size()) {
        _item->stackAfter(others.last());
    } else {
        _item->stackBefore(others[std::max(index, 0)]);
    }
}

void Node::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

Node* Node::Find(std::string_view path) const {
    // Resolves the first part, then the rest inside it: "a/b/c" finds a, then "b/c" below that.
    // The nearest a is final; another a is not tried when it lacks the rest.
    if (const auto slash = path.find('/'); slash != std::string_view::npos) {
        const Node* const outer = Find(path.substr(0, slash));
        return outer ? outer->Find(path.substr(slash + 1)) : nullptr;
    }
    if (path == ".") {
        return &Of(*_item);
    }
    std::vector<QQuickItem*> found;
    CollectNamed(*_item, ToQString(path), found);
    // Among equally remote items `min_element` keeps the first, which is the earliest in the
    // template's order.
    return found.empty() ? nullptr : &Of(**std::ranges::min_element(found, {}, Remoteness));
}

Node& Node::Require(std::string_view path) const {
    Node* const child = Find(path);
    if (!child) {
        throw std::runtime_error(fmt::format("{} has no child named \"{}\"", Path(), path));
    }
    return *child;
}

std::vector<Node*> Node::FindAll(std::string_view name) const {
    // The name is matched as a whole: a slash is not split as in `Find`, and nothing is ranked.
    std::vector<QQuickItem*> found;
    CollectNamed(*_item, ToQString(name), found);
    std::vector<Node*> nodes;
    for (QQuickItem* item : found) {
        nodes.push_back(&Of(*item));
    }
    return nodes;
}

Vector2 Node::Size() const {
    return {static_cast<float>(_item->width()), static_cast<float>(_item->height())};
}

void Node::SetSize(Vector2 size) {
    _item->setSize({size.x, size.y});
}

Vector2 Node::LocalPosition() const {
    return PoseOf(_transform).offset;
}

void Node::SetLocalPosition(Vector2 offset) {
    Transform().ChangePose().offset = offset;
}

Vector2 Node::WorldPosition() const {
    const QQuickItem& canvas = Canvas().Item();
    // Mapping the centre takes in the scale and rotation of the node and those above it. On a
    // canvas 1000 high, a centre at Qt's y of 300 gives 700.
    const QPointF centre = _item->mapToItem(&canvas, QPointF(_item->width() / 2, _item->height() / 2));
    return {static_cast<float>(centre.x()), static_cast<float>(canvas.height() - centre.y())};
}

void Node::SetWorldPosition(Vector2 position) {
    const QQuickItem& canvas = Canvas().Item();
    const auto inParent = [&](Vector2 point) {
        return canvas.mapToItem(_item->parentItem(), QPointF(point.x, canvas.height() - point.y));
    };
    // The difference of two points mapped into the parent is the move in the parent's own units,
    // so the place given by the layout need not be known. Under a parent scaled by 2, moving 100
    // to the right on the canvas adds 50 to the offset. The y part is subtracted because the
    // offset points up.
    const QPointF move = inParent(position) - inParent(WorldPosition());
    const Vector2 offset = LocalPosition();
    SetLocalPosition({offset.x + static_cast<float>(move.x()), offset.y - static_cast<float>(move.y())});
}

Vector2 Node::Scale() const {
    return PoseOf(_transform).scale;
}

void Node::SetScale(Vector2 scale) {
    Transform().ChangePose().scale = scale;
}

float Node::Rotation() const {
    return PoseOf(_transform).rotation;
}

void Node::SetRotation(float degrees) {
    Transform().ChangePose().rotation = degrees;
}

float Node::Alpha() const {
    return static_cast<float>(_item->opacity());
}

void Node::SetAlpha(float alpha) {
    _item->setOpacity(alpha);
}

NodeTransform& Node::Transform() {
    if (!_transform) {
        _transform = new NodeTransform(*_item);
    }
    return *_transform;
}

// The nearest container on the way up wins, and the global one serves when even the canvas has
// none.
Container& Node::GetContainer() const {
    if (_container) {
        return *_container;
    }
    return Parent() ? Parent()->GetContainer() : Container::Global();
}

Component& Node::Attach(std::unique_ptr<Component> component, std::string_view typeName) {
    return Store().Attach(*this, std::move(component), typeName);
}

// Returns a new list, so a caller may add or destroy components while going through it.
std::vector<Component*> Node::ComponentsInChildren() const {
    std::vector<Component*> components;
    for (const Node* node : Store().NodesUnder(*_item)) {
        components.insert(components.end(), node->_components.begin(), node->_components.end());
    }
    return components;
}

} // namespace plinkary
