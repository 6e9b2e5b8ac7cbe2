#pragma once

#include "engine/driver/ScreenItem.h"

#include <QPointer>
#include <QQuickItem>

#include <vector>

namespace plinkary {

/// A label or control, and where a finger would go for it.
struct Sighting : ScreenItem {
    QPointer<QQuickItem> item;
    QPointF point;
    bool isControl = false;
    /// False for something that is scrolled out of view.
    bool inView = false;
};

/// The labels and controls on the canvas that are neither hidden, transparent nor covered by an opaque surface,
/// from the first drawn to the last.
std::vector<Sighting> Survey(QQuickItem& canvas);

/// Scrolls the lists around an item until it shows.
void ScrollIntoView(const QQuickItem& item);

} // namespace plinkary
