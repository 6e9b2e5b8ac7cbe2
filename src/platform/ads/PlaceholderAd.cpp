/*
 * Runs one full-screen placeholder: Play stops the game's time, Update counts the seconds watched,
 * and Close gives the time back and reports whether the count reached the length.
 */
#include "platform/ads/PlaceholderAd.h"

#include "engine/driver/UiNames.h"
#include "engine/window/Input.h"
#include "foundation/json/Json.h"

namespace plinkary {

void PlaceholderAd::Awake() {
    _skip->onClick.Connect(this, &PlaceholderAd::Close);
    _close->onClick.Connect(this, &PlaceholderAd::Close);
    _poster->onClick.Connect(this, [this] { onClicked.Emit(); });
    Input::Get().CaptureBack({this, &PlaceholderAd::Close});
    UiNames::Get().AddSource(this, [] { return std::vector<std::string>{"PlaceholderAd"}; });
}

void PlaceholderAd::Play(bool rewarded) {
    GetNode().Set("rewarded", rewarded);
    GetNode().Set("length", length.count());
    _gameTimeScale = Time::TimeScale();
    Time::SetTimeScale(0);
}

void PlaceholderAd::Update() {
    // Unscaled time, because Play sets the time scale to 0 and scaled time would stand still.
    _watched = std::min(_watched + Time::UnscaledDeltaTime(), length);
    GetNode().Set("watched", _watched.count());
}

void PlaceholderAd::Close() {
    // A second press before the node is gone would emit onClosed twice.
    if (GetNode().IsBeingDestroyed()) {
        return;
    }
    GetNode().Destroy();
    Time::SetTimeScale(_gameTimeScale);
    onClosed.Emit(_watched >= length);
}

} // namespace plinkary
