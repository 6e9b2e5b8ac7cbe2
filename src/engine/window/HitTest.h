#pragma once

#include <QList>
#include <QPointF>

class QQuickItem;

namespace plinkary {

/// The children of an item from the first drawn to the last.
QList<QQuickItem*> ChildrenInPaintOrder(const QQuickItem& item);

/// The item under `root` to which a press at that point of the window would go, if any.
/// `catcher` is taken to accept presses on behalf of everything inside it.
QQuickItem* HitTest(QQuickItem& root, QPointF windowPoint, const QQuickItem* catcher = nullptr);

/// False when the item, or a canvas group or control around it, is switched off.
bool IsInteractable(const QQuickItem& item);

} // namespace plinkary
