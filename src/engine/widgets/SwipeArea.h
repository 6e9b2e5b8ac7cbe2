#pragma once

#include "engine/scene/Component.h"
#include "engine/window/SwipeDirection.h"

namespace plinkary {

/// Follows drags that begin on any node, whichever button or list inside it takes the touch.
/// Positions are canvas units from the bottom left corner.
class SwipeArea : public Component {
public:
    /// Carries the point where the finger went down.
    Signal<Vector2> onDragBegin;
    Signal<Vector2> onDrag;
    Signal<Vector2> onDragEnd;
    /// The drag stopped without an end: the system took the touch away, or the area was turned off.
    Signal<> onDragCancel;
    /// The way the finger went: once for each drag, as soon as it is further than `threshold` from its start.
    Signal<SwipeDirection> onSwipe;

    float threshold = 120;

protected:
    void Awake() override;
    void OnDisable() override { Cancel(); }

private:
    enum class State { Idle, Pressed, Dragging, Swiped };

    bool IsTouchedAt(Vector2 position) const;
    void OnPointerDown(Vector2 position);
    void OnPointerMove(Vector2 position);
    void OnPointerUp(Vector2 position);
    void Cancel();

    State _state = State::Idle;
    Vector2 _start;
};

} // namespace plinkary
