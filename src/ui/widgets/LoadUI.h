#pragma once

#include "engine/scene/Child.h"
#include "engine/widgets/Button.h"

namespace plinkary {

class UIManager;

/// Makes a button show the UI that its template names in `uiName`. It may also set `param` (a text, number or bool),
/// `enterAnim` and `exitAnim`.
class LoadUI final : public Component {
public:
    void Call();

private:
    void Awake() override { _button->onClick.Connect(this, &LoadUI::Call); }

    Inject<UIManager> _uiManager{this};
    Child<Button> _button{this, "."};
};

/// Makes a button change to the scene that its template names in `sceneName`.
class LoadScene final : public Component {
public:
    void Call();

private:
    void Awake() override { _button->onClick.Connect(this, &LoadScene::Call); }

    Inject<UIManager> _uiManager{this};
    Child<Button> _button{this, "."};
};

} // namespace plinkary
