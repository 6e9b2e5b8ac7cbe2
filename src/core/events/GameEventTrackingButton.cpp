/*
 * Turns a template's event path into an id once, at Awake, and raises that event through the
 * injected bus at each click.
 */
#include "core/events/GameEventTrackingButton.h"

#include "core/events/GameEvent.h"
#include "foundation/Log.h"

namespace plinkary {

void GameEventTrackingButton::Awake() {
    const auto path = GetNode().Get<std::string>("eventId");
    _eventId = GameEvent::IdOf(path);
    // A misspelt path fails here, when the item wakes, instead of raising an event that nobody
    // hears.
    if (GameEvent::All::NameOf(_eventId).empty()) {
        throw std::runtime_error(fmt::format("{} names the unknown event \"{}\"", GetNode().Path(), path));
    }
    _data = GetNode().GetOr<std::string>("data", std::string());
    _button->onClick.Connect(this, &GameEventTrackingButton::OnClick);
}

void GameEventTrackingButton::Track() const {
    if (!_eventManager) {
        Log::Error("CHECK THIS, PLEASE");
        return;
    }
    _eventManager->Track(_eventId, _data.empty() ? Param() : Param(_data));
}

void TestAudio::TrackEvent() const {
    // A count of zero or less raises nothing.
    for (int left = GetNode().Get<int>("countTrack"); left > 0; --left) {
        Track();
    }
}

} // namespace plinkary
