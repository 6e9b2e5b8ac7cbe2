#include "engine/window/HitTest.h"

#include <QQuickItem>

namespace plinkary {

QList<QQuickItem*> ChildrenInPaintOrder(const QQuickItem& item) {
    QList<QQuickItem*> children = item.childItems();
    // Sorting would copy the shared list, and most children already stand in order.
    if (!std::ranges::is_sorted(std::as_const(children), {}, &QQuickItem::z)) {
        std::ranges::stable_sort(children, {}, &QQuickItem::z);
    }
    return children;
}

namespace {

/// Moving a point into a child costs a subtraction unless the child is turned, scaled or transformed; mapping it from
/// the window each time would walk up the whole tree at every item.
QPointF IntoChild(QQuickItem& child, QPointF point, QPointF windowPoint) {
    QQmlListProperty<QQuickTransform> transforms = child.transform();
    if (child.rotation() != 0 || child.scale() != 1 || transforms.count(&transforms) > 0) {
        return child.mapFromScene(windowPoint);
    }
    return point - child.position();
}

QQuickItem* Hit(QQuickItem& item, QPointF point, QPointF windowPoint, const QQuickItem* catcher) {
    if (!item.isVisible() || !item.isEnabled()) {
        return nullptr;
    }
    const bool inside = item.contains(point);
    if (inside && &item == catcher) {
        return &item;
    }
    if (item.clip() && !inside) {
        return nullptr;
    }
    const QList<QQuickItem*> children = ChildrenInPaintOrder(item);
    for (auto child = children.crbegin(); child != children.crend(); ++child) {
        if (QQuickItem* hit = Hit(**child, IntoChild(**child, point, windowPoint), windowPoint, catcher)) {
            return hit;
        }
    }
    if (!inside || !item.acceptedMouseButtons().testFlag(Qt::LeftButton)) {
        return nullptr;
    }
    // These ask for presses but pass them on: a text unless it has a link, a list unless it can scroll, and a mouse
    // area that is switched off, whose `enabled` hides the item's own.
    const bool declines = item.inherits("QQuickText") ||
                          (item.inherits("QQuickFlickable") && !item.property("interactive").toBool()) ||
                          (item.inherits("QQuickMouseArea") && !item.property("enabled").toBool());
    return declines ? nullptr : &item;
}

} // namespace

QQuickItem* HitTest(QQuickItem& root, QPointF windowPoint, const QQuickItem* catcher) {
    return Hit(root, root.mapFromScene(windowPoint), windowPoint, catcher);
}

bool IsInteractable(const QQuickItem& item) {
    for (const QQuickItem* at = &item; at; at = at->parentItem()) {
        if (const QVariant interactable = at->property("interactable");
            interactable.isValid() && !interactable.toBool()) {
            return false;
        }
    }
    return true;
}

} // namespace plinkary
