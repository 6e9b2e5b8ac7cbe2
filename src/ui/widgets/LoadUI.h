#pragma once

#include "engine/scene/Child.h"
#include "engine/widgets/Button.h"

namespace plinkary {

class UIManager;

/// A button that asks the UI manager for what its template names.
class UIManagerButton : public Component {
public:
    virtual void Call() = 0;

protected:
    Inject<UIManager> _uiManager{this};

private:
    void Awake() override { _button->onClick.Connect(this, &UIManagerButton::Call); }

    Child<Button> _button{this, "."};
};

/// Makes a button show the UI that its template names in `uiName`. It may also set `param` (a text, number or bool),
/// `enterAnim` and `exitAnim`.
class LoadUI final : public UIManagerButton {
public:
    void Call() override;
};

/// Makes a button change to the scene that its template names in `sceneName`.
class LoadScene final : public UIManagerButton {
public:
    void Call() override;
};

} // namespace plinkary
