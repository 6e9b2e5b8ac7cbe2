#pragma once

#include "engine/scene/Child.h"
#include "engine/widgets/Button.h"

namespace plinkary {

/// The stand-in for a full-screen ad. Like a real one, it lies above the whole game and stops the game's time.
class PlaceholderAd final : public Component {
public:
    static constexpr Seconds length = 5s;

    void Play(bool rewarded);

    Signal<> onClicked;
    /// Tells whether the ad was watched to its end.
    Signal<bool> onClosed;

private:
    void Awake() override;
    void Update() override;

    void Close();

    Child<Button> _skip{this, "skipAd"};
    Child<Button> _close{this, "closeAd"};
    Child<Button> _poster{this, "adPoster"};
    Seconds _watched{};
    double _gameTimeScale = 1;
};

} // namespace plinkary
