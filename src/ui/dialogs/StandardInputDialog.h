/*
 * Binds the template's named nodes to widgets and runs the request from setup to accept or reject.
 * OnSetup fills `_input`, and the button handlers read it later.
 */
#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextField.h"
#include "ui/dialogs/StandardInput.h"
#include "ui/screens/AnimatedScreen.h"

namespace plinkary {

/// Asks for a line of text. Its parameter is a `StandardInput` or a `StandardInputAskName`.
class StandardInputDialog final : public AnimatedScreen {
public:
    void OnSetup(const Param& param) override;
    void OnTransitionEnter(const Param& param) override;

private:
    void Awake() override;

    void SetUpTexts();
    void OnInputChanged();
    void OnAccept();
    void OnReject();
    void Refuse(const std::string& error);

    Child<Label> _header{this, "frameTitle"};
    Child<Label> _label{this, "label"};
    Child<Label> _error{this, "error"};
    Child<TextField> _field{this, "input"};
    Child<Button> _accept{this, "accept"};
    Child<Button> _reject{this, "reject"};
    // Held by value, so the callbacks do not depend on the parameter passed to OnSetup.
    StandardInput _input;
};

} // namespace plinkary
