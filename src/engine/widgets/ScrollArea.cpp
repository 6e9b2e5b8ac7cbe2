/*
 * Reads and moves a scrollable control's position through its properties, along the one axis that
 * Awake picks. Each way of moving ends in SetOffset, which clamps to the range from 0 to
 * GetMaxOffset. SetProgress and ScrollTo bring the layout up to date first, since they work from
 * lengths and places that new content changes.
 */
#include "engine/widgets/ScrollArea.h"

#include "engine/widgets/Layout.h"
#include "foundation/json/Json.h"

#include <QQuickItem>

namespace plinkary {

void ScrollArea::Awake() {
    ExpectControl("ScrollArea", "scrollable");
    // The check above has to come first: on another kind of node there may be no item here to
    // dereference.
    _content = &Node::Of(*GetNode().Item().property("scrollContent").value<QQuickItem*>());
    _horizontal = GetNode().Get<bool>("horizontal");
    GetNode().On(_horizontal ? "contentXChanged" : "contentYChanged", {this, [this] { onScroll.Emit(); }});
}

float ScrollArea::GetOffset() const {
    return GetNode().Get<float>(_horizontal ? "contentX" : "contentY");
}

void ScrollArea::SetOffset(float offset) {
    GetNode().Set(_horizontal ? "contentX" : "contentY", std::clamp(offset, 0.0f, GetMaxOffset()));
}

float ScrollArea::GetMaxOffset() const {
    // Content of 300 in a view of 500 gives 0, not -200, which keeps the bounds of the clamp in
    // order.
    return std::max(0.0f, GetNode().Get<float>(_horizontal ? "contentWidth" : "contentHeight") - ViewLength());
}

float ScrollArea::GetProgress() const {
    const float furthest = GetMaxOffset();
    return furthest > 0 ? GetOffset() / furthest : 0;
}

void ScrollArea::SetProgress(float progress) {
    UpdateLayout(GetNode());
    SetOffset(progress * GetMaxOffset());
}

void ScrollArea::ScrollToEnd() {
    SetProgress(1);
}

void ScrollArea::ScrollTo(Node& target) {
    UpdateLayout(GetNode());
    const QQuickItem& item = target.Item();
    const QPointF middle = item.mapToItem(&GetNode().Item(), QPointF(item.width() / 2, item.height() / 2));
    // The middle is measured from the view's edge, so the current offset is added back: offset
    // 100, middle 700 and view 500 give 100 + 700 - 250 = 550.
    SetOffset(GetOffset() + static_cast<float>(_horizontal ? middle.x() : middle.y()) - ViewLength() / 2);
}

bool ScrollArea::IsInView(const Node& descendant, float margin) const {
    const QQuickItem& item = descendant.Item();
    const QRectF bounds = item.mapRectToItem(&GetNode().Item(), QRectF(0, 0, item.width(), item.height()));
    const QRectF view(QPointF(0, 0), GetNode().Item().size());
    return bounds.adjusted(-margin, -margin, margin, margin).intersects(view);
}

void ScrollArea::SetScrollable(bool scrollable) {
    GetNode().Set("scrollable", scrollable);
}

float ScrollArea::ViewLength() const {
    return _horizontal ? GetNode().Size().x : GetNode().Size().y;
}

} // namespace plinkary
