#pragma once

#include "engine/scene/Child.h"
#include "engine/widgets/SwipeArea.h"

namespace plinkary {

/// Hears the swipes of a `SwipeGesture` around it, when the finger is over its node.
class SwipeListener final : public Component {
public:
    Signal<> OnSwipeLeft;
    Signal<> OnSwipeRight;
};

/// Turns a sideways drag into one swipe. The names tell which page comes: a drag to the right is the left swipe.
/// It works on a scroll area too, which keeps scrolling. A template may set `threshold`.
class SwipeGesture final : public Component {
public:
    Signal<> OnSwipeLeft;
    Signal<> OnSwipeRight;

private:
    void Awake() override;
    void OnDrag(Vector2 position);

    Child<SwipeArea> _area{this, "."};
    float _threshold = 90;
    Vector2 _startPosition;
    bool _dragging = false;
};

} // namespace plinkary
