/*
 * Eases the template's `keyboardInset` toward the latest reported keyboard height, so that the
 * content glides rather than jumps. A height event changes only the target, and Update does the
 * moving.
 */
#include "round/screen/answers/MobileKeyboardHandler.h"

#include "engine/Time.h"
#include "engine/window/Viewport.h"
#include "foundation/json/Json.h"

namespace plinkary {

namespace {

/// Canvas units per second.
constexpr float viewMoveSpeed = 1700;

} // namespace

void MobileKeyboardHandler::Awake() {
    Viewport::Get().onKeyboardHeightChanged.Connect(this, &MobileKeyboardHandler::OnKeyboardHeight);
    OnKeyboardHeight(Viewport::Get().KeyboardHeight());
}

void MobileKeyboardHandler::Update() {
    if (_currentInset == _finalInset) {
        return;
    }
    const float step = viewMoveSpeed * static_cast<float>(Time::DeltaTime().count());
    // The clamp stops the last step exactly on the target, which the equality test above needs. At
    // 0.02 s a frame the step is 34 units: 0, 34, 68.
    _currentInset = std::clamp(_finalInset, _currentInset - step, _currentInset + step);
    GetNode().Set("keyboardInset", _currentInset);
}

void MobileKeyboardHandler::OnApplicationPause(bool paused) {
    // Aims for the tallest height so far without waiting for a height event; the next event
    // replaces this target.
    if (!paused && IsReady) {
        _finalInset = _maxHeight;
    }
}

void MobileKeyboardHandler::OnKeyboardHeight(float height) {
    _maxHeight = std::max(_maxHeight, height);
    _finalInset = height;
}

} // namespace plinkary
