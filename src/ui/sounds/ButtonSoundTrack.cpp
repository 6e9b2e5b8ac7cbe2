/*
 * Listens to the input system's tap signal and tracks a button sound event for the tapped control.
 */
#include "ui/sounds/ButtonSoundTrack.h"

#include "core/events/GameEvent.h"
#include "core/events/GameEventManager.h"
#include "engine/window/Input.h"

namespace plinkary {

void ButtonSoundTrack::Awake() {
    Input::Get().onButtonTapped.Connect(this, &ButtonSoundTrack::OnTapped);
}

void ButtonSoundTrack::OnTapped(const Node& control) {
    if (!_eventManager) {
        Log::Error("CHECK THIS, PLEASE");
        return;
    }
    const auto sound = control.GetOr<std::string>("sound", "");
    // The control's own sound name is used if it has one; an empty name is tracked as "Default".
    _eventManager->Track(GameEvent::SFX::Button, sound.empty() ? "Default" : sound);
}

} // namespace plinkary
