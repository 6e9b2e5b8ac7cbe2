/*
 * Follows a drag from its start and, once it has gone far enough sideways, emits a swipe on itself
 * and on the enabled listeners below it that lie under the finger.
 */
#include "ui/widgets/SwipeGesture.h"

namespace plinkary {

namespace {

bool Covers(const Node& node, Vector2 point) {
    const Vector2 offset = point - node.WorldPosition();
    return std::abs(offset.x) <= node.Size().x / 2 && std::abs(offset.y) <= node.Size().y / 2;
}

} // namespace

void SwipeGesture::Awake() {
    _threshold = GetNode().GetOr("threshold", _threshold);
    _area->onDragBegin.Connect(this, [this](Vector2 start) {
        _dragging = true;
        _startPosition = start;
    });
    _area->onDrag.Connect(this, &SwipeGesture::OnDrag);
    // The end position is tested as well, since it may be the first beyond the threshold.
    _area->onDragEnd.Connect(this, &SwipeGesture::OnDrag);
    _area->onDragCancel.Connect(this, [this] { _dragging = false; });
}

void SwipeGesture::OnDrag(Vector2 position) {
    if (!_dragging || std::abs(position.x - _startPosition.x) <= _threshold) {
        return;
    }
    // Clearing the flag limits a drag to one swipe. From x 100 with a threshold of 90, 190 does
    // nothing and 191 swipes left.
    _dragging = false;
    const bool left = position.x > _startPosition.x;
    (left ? OnSwipeLeft : OnSwipeRight).Emit();
    for (const SwipeListener* listener : GetNode().GetComponentsInChildren<SwipeListener>()) {
        if (listener->IsActiveAndEnabled() && Covers(listener->GetNode(), position)) {
            (left ? listener->OnSwipeLeft : listener->OnSwipeRight).Emit();
        }
    }
}

} // namespace plinkary
