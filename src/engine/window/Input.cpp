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
        _pressPending = true;
        onPointerDown.Emit(position);
    } else if (down) {
        onPointerMove.Emit(position);
    } else if (wasDown) {
        onPointerUp.Emit(position);
    }
}

void Input::BeginFrame() {
    _pressThisFrame = std::exchange(_pressPending, false);
    _backThisFrame = std::exchange(_backPending, false);
    if (_backThisFrame) {
        onBack.Emit();
    }
}

} // namespace plinkary
