/*
 * Turns the pointer signals of Input into drags and swipes. A press on the area leads from Idle to
 * Pressed, a move beyond DragSlop to Dragging, and one beyond `threshold` to Swiped. Up and cancel
 * return to Idle, and report an ending only if a drag had begun.
 */
#include "engine/widgets/SwipeArea.h"

#include "engine/window/HitTest.h"
#include "engine/window/Input.h"

#include <QQuickItem>

namespace plinkary {

namespace {

constexpr float DragSlop = 20;

} // namespace

void SwipeArea::Awake() {
    Input::Get().onPointerDown.Connect(this, &SwipeArea::OnPointerDown);
    Input::Get().onPointerMove.Connect(this, &SwipeArea::OnPointerMove);
    Input::Get().onPointerUp.Connect(this, &SwipeArea::OnPointerUp);
    Input::Get().onPointerCancel.Connect(this, &SwipeArea::Cancel);
}

bool SwipeArea::IsTouchedAt(Vector2 position) const {
    QQuickItem& item = GetNode().Item();
    QQuickItem& canvas = Node::Canvas().Item();
    // Positions count up from the bottom, items down from the top: y 100 on a canvas 1920 high
    // becomes 1820.
    const QPointF point = canvas.mapToScene(QPointF(position.x, canvas.height() - position.y));
    if (!item.isEnabled() || !IsInteractable(item) || !item.contains(item.mapFromScene(point))) {
        return false;
    }
    // As the catcher, the item answers for the buttons inside it, while a control drawn over it
    // still wins the press.
    return HitTest(canvas, point, &item) == &item;
}

void SwipeArea::OnPointerDown(Vector2 position) {
    _state = IsActiveAndEnabled() && IsTouchedAt(position) ? State::Pressed : State::Idle;
    _start = position;
}

void SwipeArea::OnPointerMove(Vector2 position) {
    const float dx = position.x - _start.x;
    const float dy = position.y - _start.y;
    const float distance = std::max(std::abs(dx), std::abs(dy));
    if (_state == State::Pressed && distance > DragSlop) {
        _state = State::Dragging;
        onDragBegin.Emit(_start);
    }
    // The state is read again at each step: one long move can begin, drag and swipe in a single
    // call, and a handler that cancels stops the rest.
    if (_state == State::Dragging || _state == State::Swiped) {
        onDrag.Emit(position);
    }
    if (_state == State::Dragging && distance > threshold) {
        _state = State::Swiped;
        using enum SwipeDirection;
        // The longer axis decides, and a tie counts as vertical: dx 130 with dy -90 is Right.
        onSwipe.Emit(std::abs(dx) > std::abs(dy) ? (dx > 0 ? Right : Left) : (dy > 0 ? Up : Down));
    }
}

void SwipeArea::OnPointerUp(Vector2 position) {
    // Idle is set before emitting, so a handler that disables the area doesn't raise onDragCancel
    // as well.
    if (const State last = std::exchange(_state, State::Idle); last == State::Dragging || last == State::Swiped) {
        onDragEnd.Emit(position);
    }
}

void SwipeArea::Cancel() {
    if (const State last = std::exchange(_state, State::Idle); last == State::Dragging || last == State::Swiped) {
        onDragCancel.Emit();
    }
}

} // namespace plinkary
