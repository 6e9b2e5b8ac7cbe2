#pragma once

#include "foundation/Signal.h"
#include "foundation/math/Vector.h"

namespace plinkary {

class Node;

/// The back key and the finger, whatever is on the screen. Positions are canvas units from the bottom left corner.
class Input : public Owner {
public:
    static Input& Get();
    Input();

    /// True for the one frame after the back key (Escape, on a desktop) came up.
    bool WasBackReleased() const { return _backThisFrame; }
    /// Raised at the start of that frame.
    Signal<> onBack;
    /// While its owner lives, the newest `onCaptured` has the back key to itself.
    void CaptureBack(Callback<> onCaptured) { _backCaptures.push_back(std::move(onCaptured)); }

    /// True for the one frame after a touch began.
    bool WasPointerPressed() const { return _pressThisFrame; }
    bool IsPointerDown() const { return _pointerDown; }
    Vector2 PointerPosition() const { return _pointerPosition; }
    Signal<Vector2> onPointerDown;
    Signal<Vector2> onPointerMove;
    Signal<Vector2> onPointerUp;
    /// The system took the touch away (a call, a pulled-down shade): no up follows.
    Signal<> onPointerCancel;

    /// Whether fingers after the first reach the controls. A screen that acts on every tap turns it off while it shows.
    bool IsMultiTouchEnabled() const { return _multiTouchEnabled; }
    void SetMultiTouchEnabled(bool enabled) { _multiTouchEnabled = enabled; }

    /// Any control has accepted a tap and is about to act. The node's "sound" property is the template's choice of
    /// click.
    Signal<Node&> onButtonTapped;

    // What the window reports.
    void ReportBack() { _backPending = true; }
    void ReportPointer(Vector2 position, bool down);
    void ReportPointerCancel();

private:
    void BeginFrame();

    std::vector<Callback<>> _backCaptures;
    Vector2 _pointerPosition;
    bool _pointerDown = false;
    bool _pressPending = false;
    bool _pressThisFrame = false;
    bool _backPending = false;
    bool _backThisFrame = false;
    bool _multiTouchEnabled = true;
};

} // namespace plinkary
