#pragma once

#include "engine/scene/Component.h"

namespace plinkary {

/// Keeps the round's content above the soft keyboard, by moving the `keyboardInset` of its template.
class MobileKeyboardHandler final : public Component {
public:
    /// Whether the field is meant to be in use, so that the system reopens the keyboard when the app returns.
    bool IsReady = false;

private:
    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnKeyboardHeight(float height);

    float _currentInset = 0;
    float _finalInset = 0;
    float _maxHeight = 0;
};

} // namespace plinkary
