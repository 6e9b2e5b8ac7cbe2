#include "core/events/GameEventTrackingButton.h"

#include "core/events/GameEvent.h"

namespace plinkary {

void GameEventTrackingButton::Awake() {
    const auto path = GetNode().Get<std::string>("eventId");
    _eventId = GameEvent::IdOf(path);
    if (GameEvent::All::NameOf(_eventId).empty()) {
        throw std::runtime_error(fmt::format("{} names the unknown event \"{}\"", GetNode().Path(), path));
    }
    _button->onClick.Connect(this, &GameEventTrackingButton::OnClick);
}

void TestAudio::TrackEvent() const {
    for (int left = GetNode().Get<int>("countTrack"); left > 0; --left) {
        Track();
    }
}

} // namespace plinkary
