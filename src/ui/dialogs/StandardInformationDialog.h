#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "ui/dialogs/StandardInformation.h"
#include "ui/screens/AnimatedScreen.h"

namespace plinkary {

/// Tells the player something, until they tap OK or its time is up. Its parameter is a `StandardInformation`.
class StandardInformationDialog final : public AnimatedScreen {
public:
    void OnSetup(const Param& param) override;

private:
    void Awake() override;

    Child<Label> _header{this, "frameTitle"};
    Child<Label> _message{this, "message"};
    Child<Node> _icon{this, "icon"};
    Child<Button> _ok{this, "ok"};
    Child<Button> _close{this, "close"};
};

} // namespace plinkary
