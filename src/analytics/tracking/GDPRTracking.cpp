/*
 * Waits for the consent button and logs the opening first-time step at each press; without an
 * event manager it listens to nothing.
 */
#include "analytics/tracking/GDPRTracking.h"

#include "analytics/manager/AnalyticManager.h"
#include "core/events/GameEvent.h"
#include "core/events/GameEventManager.h"

namespace plinkary {

void GDPRTracking::Start() {
    if (!_gameEvent) {
        return;
    }
    _gameEvent->Listen({this, &GDPRTracking::OnEvent}, {GameEvent::Button::GDPR_Agree});
}

void GDPRTracking::OnEvent(int, const Param&) {
    _analytic->LogEvent("FTUE1_Agree");
}

} // namespace plinkary
