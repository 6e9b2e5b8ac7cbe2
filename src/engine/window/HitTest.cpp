#include "engine/window/HitTest.h"

#include <QQuickItem>

namespace plinkary {

QList<QQuickItem*> ChildrenInPaintOrder(const QQuickItem& item) {
    QList<QQuickItem*> children = item.childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    return children;
}

QQuickItem* HitTest(QQuickItem& root, QPointF windowPoint, const QQuickItem* catcher) {
    if (!root.isVisible() || !root.isEnabled()) {
        return nullptr;
    }
    const bool inside = root.contains(root.mapFromScene(windowPoint));
    if (inside && &root == catcher) {
        return &root;
    }
    if (root.clip() && !inside) {
        return nullptr;
    }
    const QList<QQuickItem*> children = ChildrenInPaintOrder(root);
    for (auto child = children.crbegin(); child != children.crend(); ++child) {
        if (QQuickItem* hit = HitTest(**child, windowPoint, catcher)) {
            return hit;
        }
    }
    // These ask for presses but pass them on: a text unless it has a link, a list unless it can scroll, and a mouse
    // area that is switched off, whose `enabled` hides the item's own.
    const bool declines = root.inherits("QQuickText") ||
                          (root.inherits("QQuickFlickable") && !root.property("interactive").toBool()) ||
                          (root.inherits("QQuickMouseArea") && !root.property("enabled").toBool());
    return inside && !declines && root.acceptedMouseButtons().testFlag(Qt::LeftButton) ? &root : nullptr;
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
