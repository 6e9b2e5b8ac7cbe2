#pragma once

#include "engine/scene/Component.h"

namespace plinkary {

class UIBuilder;
class UIManager;

/// A warning for a player who stays offline. The game does not start it: the dialog would cover a round that needs no
/// network, and whatever does need one asks `ConnectionVerifier` itself.
class SessionConnectManager final : public Component {
public:
    /// Shows the dialog if the device is still offline after the grace time.
    Routine WaitBeforeShow();
    void ShowDialog();

private:
    Inject<UIManager> _uiManager{this};
    std::shared_ptr<UIBuilder> _dialog;
};

} // namespace plinkary
