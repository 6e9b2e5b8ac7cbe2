/*
 * Connects a button's signals to scale tweens on its node. Template flags choose the signals: by
 * default pointer down squeezes and pointer up releases, while clicks are not used.
 */
#include "ui/widgets/ScaleButtonOnClick.h"

namespace plinkary {

void ScaleButtonOnClick::Awake() {
    const Callback<> squeeze{this, [this] { ScaleTo(0.9f, 0.2s, Ease::OutQuad); }};
    if (GetNode().GetOr("addListenerOnClickEvent", false)) {
        _target->onClick.Connect(squeeze);
    }
    if (GetNode().GetOr("addListenerOnPointerEvent", true)) {
        _target->onPointerDown.Connect(squeeze);
        _target->onPointerUp.Connect(this, [this] { ScaleTo(1, 0.25s, Ease::OutBounce); });
    }
}

void ScaleButtonOnClick::ScaleTo(float scale, Seconds duration, Ease ease) {
    if (!_target->IsInteractable()) {
        return;
    }
    // A quick release would otherwise compete with the squeeze for the node's scale.
    _scaling.Kill();
    _scaling = Tween::Scale(this, GetNode(), scale, duration).SetEase(ease);
}

} // namespace plinkary
