#pragma once

#include "core/Param.h"
#include "engine/scene/Component.h"

namespace plinkary {

class AnalyticManager;
class GameEventManager;

/// Reports each agreement on the consent screen as the first of the first-time steps. It is there before the
/// consent screen, so the report waits in the manager until analytics start.
class GDPRTracking final : public Component {
private:
    void Start() override;
    void OnEvent(int eventId, const Param& data);

    Inject<AnalyticManager> _analytic{this};
    Inject<GameEventManager> _gameEvent{this};
};

} // namespace plinkary
