/*
 * Emits pointer signals as soon as they are reported, but holds presses and the back key as
 * pending until BeginFrame turns them into flags that last one frame.
 */
#include "engine/window/Input.h"

#include "engine/Engine.h"

namespace plinkary {

Input& Input::Get() {
    return ProcessWide<Input>();
}

Input::Input() {
    Engine::Get().onFrameStart.Connect(this, &Input::BeginFrame);
}

void Input::ReportPointer(Vector2 position, bool down) {
    _pointerPosition = position;
    const bool wasDown = std::exchange(_pointerDown, down);
    if (down && !wasDown) {
        // Kept apart from _pointerDown, so a tap that ends before the next frame still counts.
        _pressPending = true;
        onPointerDown.Emit(position);
    } else if (down) {
        onPointerMove.Emit(position);
    } else if (wasDown) {
        onPointerUp.Emit(position);
    }
}

void Input::ReportPointerCancel() {
    if (std::exchange(_pointerDown, false)) {
        onPointerCancel.Emit();
    }
}

void Input::BeginFrame() {
    _pressThisFrame = std::exchange(_pressPending, false);
    const bool back = std::exchange(_backPending, false);
    // Drops captures that can no longer be called, so the last one left is the newest live one.
    std::erase_if(_backCaptures, std::logical_not());
    _backThisFrame = back && _backCaptures.empty();
    if (_backThisFrame) {
        onBack.Emit();
    } else if (back) {
        _backCaptures.back()();
    }
}

} // namespace plinkary
