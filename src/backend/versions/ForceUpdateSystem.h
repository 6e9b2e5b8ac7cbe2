#pragma once

#include "engine/scene/Component.h"

namespace plinkary {

class PVGameDatabase;
class UIManager;

/// Stops a player whose app is older than the configured minimum.
class ForceUpdateSystem final : public Component {
public:
    bool CheckNeedUpdate() const;
    /// Ends when the dialog has been hidden, which the player cannot bring about.
    Routine ShowForceUpdate();

private:
    Inject<UIManager> _uiManager{this};
    Inject<PVGameDatabase> _database{this};
};

} // namespace plinkary
