#pragma once

#include "engine/scene/Child.h"
#include "engine/widgets/Label.h"

namespace plinkary {

class PVGameDatabase;
class RoundClock;

/// Draws the round's clock: the seconds, the main bar and the extra bar.
class RoundTimer final : public Component {
public:
    static constexpr Seconds introTime = 0.25s;

    void Show(const RoundClock& clock);
    /// The bars grow from nothing to their length.
    void PlayIntro();

private:
    Inject<PVGameDatabase> _gameDatabase{this};
    Child<Label> _roundDurationCountdown{this, "countdown"};
};

} // namespace plinkary
