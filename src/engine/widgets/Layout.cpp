/*
 * Settles Qt Quick layouts at once in three passes: the ancestors, the node's own tree, then the
 * ancestors again, since new sizes inside can change what lies around.
 */
#include "engine/widgets/Layout.h"

#include "engine/scene/Node.h"

#include <QQuickItem>

namespace plinkary {

namespace {

void Arrange(QQuickItem& item) {
    // Asked by class name, since both types are private to Qt.
    if (item.inherits("QQuickLayout") || item.inherits("QQuickBasePositioner")) {
        item.ensurePolished();
    }
}

/// Widths travel down and heights travel back up.
void ArrangeTree(QQuickItem& item) {
    Arrange(item);
    const QList<QQuickItem*> children = item.childItems();
    for (QQuickItem* child : children) {
        ArrangeTree(*child);
    }
    Arrange(item);
}

void ArrangeAround(QQuickItem* item) {
    if (item) {
        // The recursion comes first, so the outermost ancestor is arranged before those within it.
        ArrangeAround(item->parentItem());
        Arrange(*item);
    }
}

} // namespace

void UpdateLayout(Node& node) {
    ArrangeAround(node.Item().parentItem());
    ArrangeTree(node.Item());
    ArrangeAround(node.Item().parentItem());
}

} // namespace plinkary
