#pragma once

#include "core/events/GameEventManager.h"
#include "engine/scene/Child.h"
#include "engine/widgets/Button.h"

namespace plinkary {

/// Raises the event that a button's template names, at each click:
/// `property var behaviours: ["GameEventTrackingButton"]; property string eventId: "Button/Play"`.
/// A template's `property string data` is the payload; without it, or empty, there is none.
class GameEventTrackingButton : public Component {
protected:
    virtual void OnClick() { Track(); }
    void Track() const;

private:
    void Awake() override;

    Inject<GameEventManager> _eventManager{this};
    Child<Button> _button{this, "."};
    int _eventId = 0;
    std::string _data;
};

/// For trying sounds out: a click raises the event as often as the template's `countTrack` says.
class TestAudio final : public GameEventTrackingButton {
public:
    void TrackEvent() const;

private:
    void OnClick() override { TrackEvent(); }
};

} // namespace plinkary
